#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Condition.h"
#include "engine/platform/Key.h"

namespace Driver {

/// A route: how the bot plays one stage, read from a `.route` file. One step a line; `#` starts a comment.
///
///     hero 0 Sword          the loadout it is written for (the route tests start the stage with it):
///     level 12              the hero's six properties at that level; or six levels, `level 8 7 5 5 5 5`
///     weapon Sword 5 stars 2   that weapon's level, and its stars (0 when left out)
///     gear 2201 3           a piece of that design at that level, worn by the hero
///     loadout 1-12          the hero, properties and weapon of that row of `loadouts.yaml` beside the route
///     deaths 1              how often the hero may die on the way (0 when left out)
///     to 42.5               runs to x 42.5, fighting what is in the way and jumping steps and gaps
///     jump at 18            runs to x 18, then jumps; without `at`, at once
///     jump twice at 18      a jump, and a second one in the air
///     dash at 96            dashes; `jump dash at 96` jumps, then dashes in the air
///     wall up               climbs the wall that the hero slides down, leaping off it and back
///     token 97.5 13.8       fetches the token there: under it, then up with one or two jumps
///     fight [RANGE]         stands and fights until no foe is within RANGE (8) units
///     fight floor [RANGE]   the same, counting only the foes on the hero's own floor and the flyers within reach
///     fight waves           fights every foe until the stage is decided
///     stop                  stops running
///     wait 0.5              runs frames, still running if it was
///     wait until CONDITION  as the driver's `until`: `wait until x 30`, `wait until state Idle 5`
///     press J, down A, up A the keys themselves
///     shot FILE.png         draws the frame to a file, to look at a moment of the run
///
/// After its last step the bot waits for the stage to be decided.
struct Route {
    enum class Move {
        To,
        Jump,
        DoubleJump,
        Dash,
        JumpDash,
        WallUp,
        Token,
        Fight,
        FightWaves,
        Stop,
        Wait,
        WaitUntil,
        Press,
        Down,
        Up,
        Shot
    };

    struct Step {
        int line = 0;
        std::string text;  ///< The line as written, for complaints.
        Move move = Move::To;
        std::optional<double> at;  ///< Where to run before the move.
        double x = 0, y = 0;       ///< Of `to` and `token`.
        double range = 0, seconds = 0;
        bool floor = false;  ///< Of `fight`: only the foes on the hero's floor count.
        Engine::Key key{};
        std::shared_ptr<Condition> condition;
        std::string file;  ///< Of `shot`.
    };

    /// A weapon's progress, as the weapon page makes it.
    struct Weapon {
        std::string type;
        int level = 0, stars = 0;
    };
    /// A piece of gear that the hero wears.
    struct Gear {
        int id = 0, level = 0;
    };

    std::string file;
    std::optional<int> heroId;
    std::string weapon;
    /// Attack, Defense, HP, CritRate, CritDamage and Regen.
    std::optional<std::array<int, 6>> properties;
    std::vector<Weapon> weapons;
    std::vector<Gear> gear;
    int deaths = 0;
    std::vector<Step> steps;

    /// Reads `path`; a mistake throws a `Failure` that names the file and line.
    static Route Read(const std::string& path);
};

}  // namespace Driver
