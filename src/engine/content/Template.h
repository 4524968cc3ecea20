#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Node.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// An authored object tree under `content/templates/`, to make copies of. A cheap handle: two that were loaded from
/// one path are equal. As a field it is authored as that path.
class Template {
public:
    Template() = default;
    /// `path` is relative to `content/templates/`, such as "UI/Kit/Panel".
    static Template Load(std::string_view path, const Node* namedAt = nullptr);
    static bool Exists(std::string_view path);
    static Template FromContent(const Node& node);
    /// An object written inside other content, such as a piece in a level file; it may `extends` a template. Its
    /// copies are named `name`. Each call expands the form anew, so keep the result rather than calling per copy.
    static Template FromForm(std::string name, const Node& form);

    explicit operator bool() const { return data != nullptr; }
    const std::string& Path() const;

    /// A copy under `parent`, or at the root of the active scene. It wakes before this returns, unless it or its
    /// parent is inactive.
    Ref<SceneObject> Instantiate(Ref<SceneObject> parent = nullptr) const;
    /// A copy at a world position, which it already has when it wakes.
    Ref<SceneObject> InstantiateAt(Vec2 position, Ref<SceneObject> parent = nullptr) const;

    /// Builds a copy and drops it without waking it, to throw whatever is wrong with the content.
    void Validate() const;
    /// The same for the scene of that name.
    static void ValidateScene(std::string_view name);

    friend auto operator<=>(const Template&, const Template&) = default;

private:
    struct Data;

    std::unique_ptr<SceneObject> Build() const;

    std::shared_ptr<const Data> data;
};

}  // namespace Engine
