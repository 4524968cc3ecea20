#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/content/Node.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Makes detached, sleeping objects from their authored form. Internal: game code uses `Template` and `Scenes`.
class ObjectBuilder {
public:
    /// The authored form of a template, with every `extends` in it merged in. Worked out once per run.
    static const Node& ExpandedTemplate(std::string_view path, const Node* namedAt);
    /// An object's authored form written inside other content, with its `extends` merged in.
    static Node ExpandedForm(const Node& form);

    /// `form` must be expanded.
    static std::unique_ptr<SceneObject> Build(std::string name, const Node& form);
    static std::vector<std::unique_ptr<SceneObject>> BuildScene(std::string_view name);

    static const ComponentTypes::Type& TypeNamed(std::string_view name, const Node& namedAt);

private:
    struct Unread {
        Component* component;
        const Node* fields;
    };

    void MakeTree(SceneObject& object, const Node& form);
    void MakeChildren(SceneObject& object, const Node& children);
    static void SetProperty(SceneObject& object, const Node& key, const Node& value);
    /// Comes after the whole tree is made, so that a field may refer to anything in it.
    void ReadFields();

    std::vector<Unread> unread;
};

}  // namespace Engine
