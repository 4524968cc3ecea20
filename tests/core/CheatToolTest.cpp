/*
 * Operates the developer panel through its fields, buttons and section methods, then checks the
 * player data, toasts and questions that result. The fixture loads a scene with the input managers
 * and listens to the screen cover's events before any tool exists; Load then spawns the tool, and
 * the helpers look things up inside it. Settings, config and controller values therefore have to
 * be in place before Load. The panel stays hidden until its code is typed, but the sections can be
 * called while it is hidden, so most tests skip the code.
 */
#include <fstream>
#include <regex>

#include <gmock/gmock.h>

#include "core/cheat/CheatSections.h"
#include "core/cheat/CheatToolController.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/covers/ClaimRewardsCover.h"
#include "core/covers/ConfirmCover.h"
#include "core/covers/LoadingCover.h"
#include "core/covers/NotifyCover.h"
#include "core/covers/ProcessCover.h"
#include "core/covers/ScreenCover.h"
#include "core/covers/ToastMessage.h"
#include "core/input/ApplicationHandler.h"
#include "core/input/GameEventSysten.h"
#include "core/sound/SfxUIButtonPlayer.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/items/ItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/story/StoryDataManager.h"
#include "data/tower/TowerDataManager.h"
#include "data/weapons/Weapon.h"
#include "data/weapons/WeaponDataManager.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ChoiceList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/Visibility.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace CheatTool;
using testing::ElementsAre;

namespace {

// A free function, because the base constructor needs the finished list before the fixture has
// members of its own. It covers the tool and its sections as well as the slot preview and the
// covers.
ComponentTypes Types() {
    ComponentTypes types;
    types.Add<AdventureCheat>("AdventureCheat").Add<CheatToolController>("CheatToolController");
    types.Add<ResourcesCheat>("ResourcesCheat").Add<TowerCheat>("TowerCheat").Add<WeaponCheat>("WeaponCheat");
    types.Add<Button>("Button").Add<Canvas>("Canvas").Add<ChoiceList>("ChoiceList").Add<InputField>("InputField");
    types.Add<ColumnLayout>("ColumnLayout").Add<GridLayout>("GridLayout").Add<RowLayout>("RowLayout");
    types.Add<ScrollView>("ScrollView").Add<UiGroup>("UiGroup").Add<UiImage>("UiImage").Add<UiRect>("UiRect");
    types.Add<UiText>("UiText").Add<Visibility>("Visibility").Add<ParticleEmitter>("ParticleEmitter");
    types.Add<ApplicationHandler>("ApplicationHandler").Add<GameEventSysten>("GameEventSysten");
    types.Add<XLQ::UI::AssetSlotView>("AssetSlotView").Add<SfxUIButtonPlayer>("SfxUIButtonPlayer");
    types.Add<UI::ScreenCover::ClaimRewardsCover>("ClaimRewardsCover");
    types.Add<UI::ScreenCover::ConfirmCover>("ConfirmCover").Add<UI::ScreenCover::LoadingCover>("LoadingCover");
    types.Add<UI::ScreenCover::NotifyCover>("NotifyCover").Add<UI::ScreenCover::ProcessCover>("ProcessCover");
    types.Add<ScreenCover>("ScreenCover").Add<UI::ScreenCover::ToastMessage>("ToastMessage");
    return types;
}

/// The developer tools as the main page holds them, with the toasts and questions they raise.
class Cheat : public EngineTest {
protected:
    Cheat() : EngineTest(Types()) {
        // The scene supplies the back-key handler through which InvokeBack closes the panel.
        WriteContent("scenes/Desk", "Managers: {ApplicationHandler: {}, GameEventSysten: {}}");
        Scenes::Load("Desk");
        Step();
        ScreenCover::onShowToast.Add(this, [this](const std::string& text) { toasts.push_back(text); });
        ScreenCover::onShowConfirm.Add(
            this, [this](const std::string& title, const std::string& text, const auto& accept, const auto&) {
                // The accept action is stored and not run, so a test can look at the data before
                // and after the answer. The other action is ignored.
                questions.push_back(title + ": " + text);
                onAccept = accept;
            });
    }

    // The yaml may extend the tool's template and override controller fields, as the story tests
    // do. The step lets the tool start before a test touches it.
    void Load(std::string_view yaml = "extends: Menu/CheatTool") {
        tool = Spawn(yaml);
        Step();
    }
    CheatToolController& Controller() const { return *tool->GetComponent<CheatToolController>(); }
    // Neither lookup is checked before it is dereferenced, so the path and the section type must
    // match the template.
    template <class Section>
    Section& At(std::string_view path) const {
        return *tool->Find(path)->GetComponent<Section>();
    }
    void Type(std::string_view path, std::string_view text) const {
        tool->Find(path)->GetComponent<InputField>()->SetText(text);
    }
    void Choose(std::string_view path, int option) const {
        tool->Find(path)->GetComponent<ChoiceList>()->SetValue(option);
    }
    int Chosen(std::string_view path) const { return tool->Find(path)->GetComponent<ChoiceList>()->Value(); }
    // Characters go in one at a time because the controller judges the entry after each of them.
    void Enter(std::string_view characters) const {
        for (const char c : characters) Controller().EnterCodeChar(std::string(1, c));
    }
    bool PanelShown() const { return tool->Find("Panel")->IsActive(); }

    static XLQ::Data::DataManager& Data() { return XLQ::Data::DataManager::Instance(); }
    static int Owned(AssetType type, int id) { return Data().PlayerResourceManager().GetAsset(type, id); }
    static const XLQ::Data::ItemDatabase& Items() { return *ConfigAssetRegistry::ItemDatabase(); }

    // Replaced by each Load. The lookup helpers dereference it, so Load must run before them.
    Ref<SceneObject> tool;
    std::vector<std::string> toasts, questions;
    std::function<void()> onAccept;
};

TEST_F(Cheat, TheCodeOpensThePanelOnlyWhenTypedWholeAndInARow) {
    // The entry is kept as long as it occurs somewhere inside the code; a character that breaks
    // this clears the entry and is dropped with it. Four leading zeros do no harm for that reason:
    // the first 0 is kept, the second clears it, the next two repeat this, and the real code
    // starts on an empty entry.
    const struct {
        const char* typed;
        bool opens;
        const char* left;  // what is kept towards the code afterwards
    } cases[] = {
        {"480756", true, ""},        {"480", false, "480"},
        {"4809756", false, "756"},    // the 9 drops the 480 and itself; 756 fits inside the code
        {"48097564", false, ""},      // and a part from the middle can only break again
        {"4480756", false, "80756"},  // the second 4 starts over, and 80756 can never complete it
        {"4809480756", true, ""},     // the whole code again after a mistake opens it
        {"0000480756", true, ""},
    };
    Load();
    for (const auto& [typed, opens, left] : cases) {
        // Closes the panel if the case before opened it. Switching the tool off and on then clears
        // the entry, so no case inherits characters from another.
        ApplicationHandler::InvokeBack();
        tool->SetActive(false);
        tool->SetActive(true);
        Step();
        EXPECT_FALSE(PanelShown()) << typed;
        EXPECT_EQ(Controller().InputCode(), "") << "entry starts afresh each time the tools are enabled";
        Enter(typed);
        EXPECT_EQ(PanelShown(), opens) << typed;
        EXPECT_EQ(Controller().InputCode(), left) << typed;
    }
}

TEST_F(Cheat, TheBackKeyAndTheCloseButtonHideThePanelAndTheCodeComesFromTheSettings) {
    // Written before the tool is spawned, so the new code is in place by the time anything is
    // typed.
    DataFolder::Write("settings.yaml", "cheatCode: 111234");
    Load();
    Enter("480756");
    EXPECT_FALSE(PanelShown()) << "the built-in code no longer opens it";
    Enter("111234");
    ASSERT_TRUE(PanelShown());
    ApplicationHandler::InvokeBack();
    EXPECT_FALSE(PanelShown());

    // Closing must leave the entry usable: the same code opens the panel again without the tools
    // being enabled anew.
    Enter("111234");
    tool->Find("Panel/Window/Close/Close")->GetComponent<Button>()->onClick.Raise();
    EXPECT_FALSE(PanelShown());
}

TEST_F(Cheat, TheSeasonButtonsShowOnlyForDevelopers) {
    // Starts from the authored config and changes a single flag, so the rest of the game's
    // configuration stays as it is.
    std::ifstream authored(runtime->Options().contentFolders.back() / "config/GameConfig.yaml");
    const std::string config{std::istreambuf_iterator<char>(authored), {}};
    // Guards the replacement below. If the flag were written differently, the regex would match
    // nothing and the developer round would run with the unchanged file.
    ASSERT_NE(config.find("isEnableTestTool: false"), std::string::npos);
    for (const bool developers : {false, true}) {
        WriteContent("config/GameConfig",
                     std::regex_replace(config, std::regex("isEnableTestTool: false"),
                                        developers ? "isEnableTestTool: true" : "isEnableTestTool: false"));
        // The config has to be written before the restart for the new flag to be read, and the
        // tool spawned again after it.
        Restart();
        Load();
        Enter("480756");
        ASSERT_TRUE(PanelShown());
        EXPECT_EQ(tool->Find("Panel/Window/Seasons")->IsActive(), developers);
    }
}

TEST_F(Cheat, TheStoryOpensUpToTheChosenStageOrAltogether) {
    auto& story = Data().StoryDataManager();
    // One stage starts with a single point, so the unlock must also raise a stage already played
    // to 3 and not just fill the untouched ones.
    story.RecordStagePoint(1, 3, 1);
    // With chapter 2 and stage 5 the unlock covers the twelve stages of chapter 1 and the first
    // five of chapter 2. Stage 2-6 and chapter 3 stay at 0.
    Load("extends: Menu/CheatTool\nCheatToolController: {chapterId: 2, stageId: 5}");
    Controller().UnlockToStage();
    for (int stage = 1; stage <= 12; ++stage) EXPECT_EQ(story.GetStagePoint(1, stage), 3) << "1-" << stage;
    for (int stage = 1; stage <= 5; ++stage) EXPECT_EQ(story.GetStagePoint(2, stage), 3) << "2-" << stage;
    EXPECT_EQ(story.GetStagePoint(2, 6), 0);
    EXPECT_EQ(story.GetStagePoint(3, 1), 0);

    // Starts from the partly opened story above and must bring each of the 4 chapters' 12 stages
    // to 3 points.
    At<AdventureCheat>("Panel/Window/Story").UnlockAllChapter();
    for (int chapter = 1; chapter <= 4; ++chapter)
        for (int stage = 1; stage <= 12; ++stage)
            EXPECT_EQ(story.GetStagePoint(chapter, stage), 3) << chapter << "-" << stage;
}

TEST_F(Cheat, AChapterWithNoStageOpensOnlyTheChaptersBefore) {
    // Stage 0 selects no stage of chapter 2, so 2-1 stays at 0 while chapter 1 is open up to its
    // last stage.
    Load("extends: Menu/CheatTool\nCheatToolController: {chapterId: 2, stageId: 0}");
    Controller().UnlockToStage();
    EXPECT_EQ(Data().StoryDataManager().GetStagePoint(1, 12), 3);
    EXPECT_EQ(Data().StoryDataManager().GetStagePoint(2, 1), 0);
}

TEST_F(Cheat, AllResourcesFillAndClearOnlyAfterTheQuestion) {
    Load();
    auto& resources = At<ResourcesCheat>("Panel/Window/Resources");
    // The maximum is added to what the player already owns, so the starting gold is needed for the
    // exact sum.
    const int gold = Owned(AssetType::Asset, 1);
    resources.SetMaxResources();
    EXPECT_EQ(Owned(AssetType::Asset, 1), gold + ResourcesCheat::MAX_ASSET);
    for (const auto& [id, item] : Items().ItemTypeDatabase()) EXPECT_GE(Owned(AssetType::Item, id), 9999) << id;
    EXPECT_THAT(toasts, ElementsAre("Add all resources by value [9999]"));

    // This call only raises the question; the removal itself waits in the accept action.
    resources.ClearAllResources();
    EXPECT_THAT(questions, ElementsAre("Clear Resources: Sure?"));
    EXPECT_GT(Owned(AssetType::Asset, 2), 0) << "nothing goes before the answer";
    // Stops here if no question arrived, since calling an empty std::function throws.
    ASSERT_TRUE(onAccept);
    onAccept();
    for (const auto& [id, item] : Items().AssetTypeDatabase()) EXPECT_EQ(Owned(AssetType::Asset, id), 0) << id;
    for (const auto& [id, item] : Items().ItemTypeDatabase()) EXPECT_EQ(Owned(AssetType::Item, id), 0) << id;
    EXPECT_EQ(toasts.back(), "Resources cleared");

    Restart();
    EXPECT_EQ(Owned(AssetType::Asset, 1), 0) << "the change is saved";
}

TEST_F(Cheat, OneStackIsPreviewedAndSetToExactlyItsAmount) {
    Load();
    auto& resources = At<ResourcesCheat>("Panel/Window/Resources");
    const auto slot = tool->Find("Panel/Window/Resources/Preview");
    const auto amount = [&] { return slot->Find("Amount")->GetComponent<UiText>()->Text(); };
    // Takes an id from the catalogue, so the test does not depend on one particular item existing.
    const int item = Items().ItemTypeDatabase().begin()->first;

    // The list has two types. This call moves from Asset to Item, and the later one wraps back to
    // Asset.
    resources.ChangeType();
    EXPECT_EQ(Chosen("Panel/Window/Resources/Type"), 1);
    Type("Panel/Window/Resources/Id", std::to_string(item));
    Type("Panel/Window/Resources/Value", "1250");
    EXPECT_EQ(amount(), "1,250") << "the preview follows the fields";
    resources.ApplySetResource();
    EXPECT_EQ(Owned(AssetType::Item, item), 1250);
    EXPECT_EQ(toasts.back(), "Applied resource [Item] with id [" + std::to_string(item) + "] by value [1250]");

    resources.ChangeType();
    Type("Panel/Window/Resources/Id", "1");
    // A negative amount is raised to 0 before it is applied, and the toast reports the 0 and not
    // the -20 that was typed.
    Type("Panel/Window/Resources/Value", "-20");
    resources.ApplySetResource();
    EXPECT_EQ(Owned(AssetType::Asset, 1), 0) << "no amount below nothing";
    EXPECT_EQ(toasts.back(), "Applied resource [Asset] with id [1] by value [0]");

    // An id that the catalogue lacks changes nothing, says nothing, and shows the empty slot.
    const std::size_t said = toasts.size();
    Type("Panel/Window/Resources/Id", "9999");
    Type("Panel/Window/Resources/Value", "40");
    EXPECT_FALSE(slot->Find("Icon")->IsActiveSelf());
    resources.ApplySetResource();
    EXPECT_EQ(toasts.size(), said);
    EXPECT_EQ(Owned(AssetType::Asset, 9999), 0);
}

TEST_F(Cheat, TheTowerTakesAnyFloorAboveNought) {
    Load();
    auto& tower = Data().TowerDataManager();
    // Starting at floor 12 makes a refused entry visible as no change, and turns the later 3 into
    // a real lowering.
    tower.AchieveTowerLevel(12);
    auto& cheat = At<TowerCheat>("Panel/Window/Tower");
    // Zero and an empty field are refused alike, with the same toast and the record left at 12.
    for (const char* refused : {"0", ""}) {
        Type("Panel/Window/Tower/Floor", refused);
        cheat.ApplyCheat();
        EXPECT_EQ(toasts.back(), "Invalid input value");
        EXPECT_EQ(tower.FirstClearHighestLevel(), 12);
    }
    Type("Panel/Window/Tower/Floor", "3");
    cheat.ApplyCheat();
    EXPECT_EQ(tower.FirstClearHighestLevel(), 3) << "lower than before too";
    // An accepted floor also empties the field.
    EXPECT_EQ(tool->Find("Panel/Window/Tower/Floor")->GetComponent<InputField>()->Text(), "");
}

TEST_F(Cheat, AWeaponGetsTheStarAndLevelTypedWithinTheirCaps) {
    Load();
    auto& weapons = Data().WeaponDataManager();
    auto& cheat = At<WeaponCheat>("Panel/Window/Weapon");
    cheat.ChangeWeaponType();
    // Both values lie above their caps: 9 stars become 4 and level 35 becomes 20. Applying also
    // makes the spear available.
    Type("Panel/Window/Weapon/Star", "9");
    Type("Panel/Window/Weapon/Level", "35");
    cheat.Apply();
    EXPECT_TRUE(weapons.GetWeapon(WeaponType::Spear).IsAvailable());
    EXPECT_EQ(weapons.GetWeapon(WeaponType::Spear).Star(), 4);
    EXPECT_EQ(weapons.GetWeapon(WeaponType::Spear).Level(), 20);

    // The type list wraps from the spear back to the sword at option 0.
    cheat.ChangeWeaponType();
    EXPECT_EQ(Chosen("Panel/Window/Weapon/Type"), 0);
    Type("Panel/Window/Weapon/Star", "2");
    // An empty level makes the entry invalid although the star is a proper number, and the level
    // stays as it was. The exact toast list also shows that the successful Apply before it raised
    // none.
    Type("Panel/Window/Weapon/Level", "");
    const int swordLevel = weapons.GetWeapon(WeaponType::Sword).Level();
    cheat.Apply();
    EXPECT_THAT(toasts, ElementsAre("Invalid input"));
    EXPECT_EQ(weapons.GetWeapon(WeaponType::Sword).Level(), swordLevel);
}

}  // namespace
