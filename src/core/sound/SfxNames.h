#pragma once

#include "engine/content/EnumNames.h"

// The short sounds of the game, by list. A value's name is its clip's file name in the list's folder, so renaming a
// value means renaming its sound under content/audio/.

/// Under "SoundAndMusic/SfxUI/".
enum class SfxUI {
    Button_click,
    Button_play,
    Star_complete,
    Upgrade_Property,
    Raise_Max_Level_Property,
    Sell,
    Click,
    Reward
};

/// The hero's sounds, under "SoundAndMusic/Character/".
enum class SfxCharacter { Foot_step, Dash, Revival, Jump, Jump_2, Wall_jump, Launch_darts, Landing, Darts_impact, Die };

/// The sounds of a level's objects, under "SoundAndMusic/SfxGameplay/".
enum class SfxGameplay {
    Soul_impact,
    Token_impact,
    Vase_broke,
    Gold_impact,
    Lose,
    CheckPoint_impact,
    Trampolines,
    Rock_broke,
    Wood_broke,
    Chieng,
    Slash_meele,
};

/// Under "SoundAndMusic/SfxEnemy/".
enum class SfxEnemy { Samurai_die, Laula_die };

constexpr auto EnumNames(SfxUI) {
    using enum SfxUI;
    return std::to_array<Engine::Named<SfxUI>>({
        {"Button_click", Button_click},
        {"Button_play", Button_play},
        {"Star_complete", Star_complete},
        {"Upgrade_Property", Upgrade_Property},
        {"Raise_Max_Level_Property", Raise_Max_Level_Property},
        {"Sell", Sell},
        {"Click", Click},
        {"Reward", Reward},
    });
}

constexpr auto EnumNames(SfxCharacter) {
    using enum SfxCharacter;
    return std::to_array<Engine::Named<SfxCharacter>>({
        {"Foot_step", Foot_step},
        {"Dash", Dash},
        {"Revival", Revival},
        {"Jump", Jump},
        {"Jump_2", Jump_2},
        {"Wall_jump", Wall_jump},
        {"Launch_darts", Launch_darts},
        {"Landing", Landing},
        {"Darts_impact", Darts_impact},
        {"Die", Die},
    });
}

constexpr auto EnumNames(SfxGameplay) {
    using enum SfxGameplay;
    return std::to_array<Engine::Named<SfxGameplay>>({
        {"Soul_impact", Soul_impact},
        {"Token_impact", Token_impact},
        {"Vase_broke", Vase_broke},
        {"Gold_impact", Gold_impact},
        {"Lose", Lose},
        {"CheckPoint_impact", CheckPoint_impact},
        {"Trampolines", Trampolines},
        {"Rock_broke", Rock_broke},
        {"Wood_broke", Wood_broke},
        {"Chieng", Chieng},
        {"Slash_meele", Slash_meele},
    });
}

constexpr auto EnumNames(SfxEnemy) {
    using enum SfxEnemy;
    return std::to_array<Engine::Named<SfxEnemy>>({{"Samurai_die", Samurai_die}, {"Laula_die", Laula_die}});
}
