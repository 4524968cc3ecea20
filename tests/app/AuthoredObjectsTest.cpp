/*
 * Builds the authored templates and runs the authored scenes with the application's own component
 * table, so that content that no longer fits the code fails here.
 */
#include "app/ComponentTable.h"
#include "engine/content/Content.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class AuthoredObjects : public EngineTest {
protected:
    AuthoredObjects() : EngineTest(App::ComponentTable()) {}
};

TEST_F(AuthoredObjects, EveryTemplateBuilds) {
    const auto paths = Content::List("templates");
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const auto& path : paths) EXPECT_NO_THROW(Template::Load(path).Validate()) << path;
}

TEST_F(AuthoredObjects, EverySceneLoadsAndRuns) {
    const auto names = Content::List("scenes");
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        Scenes::Load(name);
        // A short run also catches errors that appear only once the scene's objects start to
        // update.
        RunFor(0.2f);
        EXPECT_EQ(TakeErrors(), std::vector<std::string>{}) << name;
    }
}

}  // namespace
