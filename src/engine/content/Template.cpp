/*
 * Pairs a name with an expanded form in shared, immutable data and stamps out object trees from
 * it. Loaded templates go through the content cache, while inline forms get data of their own.
 * Each copy is built detached, adopted by the `World`, and only then refreshed so that it wakes.
 */
#include "engine/content/Template.h"

#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace Engine {

struct Template::Data {
    std::string path;
    Node form;
};

Template Template::Load(std::string_view path, const Node* namedAt) {
    auto& cached = Content::Detail::CachedAsset(path, typeid(Data));
    // The slot is filled only once expansion succeeds, so a load that throws leaves it empty and
    // the next one tries again.
    if (!cached) cached = std::make_shared<Data>(std::string(path), ObjectBuilder::ExpandedTemplate(path, namedAt));
    Template loaded;
    loaded.data = std::static_pointer_cast<const Data>(cached);
    return loaded;
}

Template Template::FromForm(std::string name, const Node& form) {
    Template made;
    // Handles compare by pointer, so two made from the same form are not equal.
    made.data = std::make_shared<const Data>(Data{std::move(name), ObjectBuilder::ExpandedForm(form)});
    return made;
}

bool Template::Exists(std::string_view path) {
    return Content::Exists("templates/" + std::string(path));
}

Template Template::FromContent(const Node& node) {
    return node.IsNull() ? Template() : Load(node.Text(), &node);
}

const std::string& Template::Path() const {
    if (!data) throw std::logic_error("The template is empty");
    return data->path;
}

std::unique_ptr<SceneObject> Template::Build() const {
    // `Path` throws on an empty handle, which guards the use of `data` below. The copy takes the
    // last part of the path: `UI/Kit/Panel` gives `Panel`, and without a slash `npos + 1` wraps to
    // 0 and keeps the whole name.
    const std::string& path = Path();
    return ObjectBuilder::Build(path.substr(path.rfind('/') + 1), data->form);
}

Ref<SceneObject> Template::Instantiate(Ref<SceneObject> parent) const {
    SceneObject& copy = GetSystem<World>().Adopt(Build(), parent.Get());
    copy.RefreshActive();
    return copy;
}

Ref<SceneObject> Template::InstantiateAt(Vec2 position, Ref<SceneObject> parent) const {
    SceneObject& copy = GetSystem<World>().Adopt(Build(), parent.Get());
    // A world position depends on the parent, so it is set after adoption, yet before
    // `RefreshActive` wakes the copy.
    copy.GetTransform().SetPosition(position);
    copy.RefreshActive();
    return copy;
}

void Template::Validate() const {
    Build();
}

void Template::ValidateScene(std::string_view name) {
    ObjectBuilder::BuildScene(name);
}

}  // namespace Engine
