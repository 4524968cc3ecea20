/*
 * Turns authored YAML into detached object trees in two stages. Expansion works on nodes alone: it
 * merges every `extends` into plain forms and remembers each finished template. Building then
 * walks an expanded form, attaching components and setting object properties at once, but only
 * queues each component's fields in `unread`. `ReadFields` works through that queue last, when the
 * whole tree stands. The queue points into the form's nodes, so the form must outlive the builder.
 */
#include "engine/content/ObjectBuilder.h"

#include <cctype>
#include <map>

#include "engine/content/Content.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

// `std::map` keeps its elements in place on insertion. `ExpandedTemplate` relies on this, as
// nested templates are added while an outer entry is held and callers keep references to the
// values.
struct ExpandedForms final : System {
    /// A template that is being expanded is here without a value.
    std::map<std::string, std::optional<Node>, std::less<>> templates;
};

Node ExpandEach(const Node& objects);

// Children are expanded first, each with its own `extends`, and the result is then laid over the
// base. A base of `{depth: 1, tag: a}` under `{extends: Base, depth: 2}` gives `{depth: 2, tag:
// a}`.
Node Expand(const Node& form) {
    std::vector<Node::Entry> own;
    // `extends` must not survive, as `MakeTree` would pass it to `SetProperty`, which rejects it
    // as an unknown field.
    for (const auto& [key, value] : form.Entries())
        if (key.Text() != "extends") own.push_back({key, key.Text() == "children" ? ExpandEach(value) : value});

    const Node expanded = form.WithEntries(std::move(own));
    const Node* base = form.Find("extends");
    return base ? Node::Merge(ObjectBuilder::ExpandedTemplate(base->Text(), base), expanded) : expanded;
}

Node ExpandEach(const Node& objects) {
    std::vector<Node::Entry> expanded;
    for (const auto& [name, form] : objects.Entries()) expanded.push_back({name, Expand(form)});
    return objects.WithEntries(std::move(expanded));
}

struct ExpandedScene {
    static ExpandedScene FromContent(const Node& document) { return {ExpandEach(document)}; }

    Node roots;
};

}  // namespace

Node ObjectBuilder::ExpandedForm(const Node& form) {
    return Expand(form);
}

// An entry without a value marks work in progress. If A extends B and B extends A, expanding A
// marks A, then B, and then finds A still without a value, so the error is reported at the
// `extends` in B.
const Node& ObjectBuilder::ExpandedTemplate(std::string_view path, const Node* namedAt) {
    auto& templates = GetSystem<ExpandedForms>().templates;
    if (const auto known = templates.find(path); known != templates.end()) {
        if (!known->second) namedAt->Fail(fmt::format("the template '{}' would contain itself", path));
        return *known->second;
    }
    // The mark has to be in the map before `Expand` runs, since that is what a nested request for
    // the same path finds.
    const auto entry = templates.emplace(path, std::nullopt).first;
    try {
        return entry->second.emplace(Expand(Content::Document("templates/" + std::string(path), namedAt)));
    } catch (...) {
        // A mark left behind after a failure would make the next request report a template that
        // contains itself instead of the real error.
        templates.erase(entry);
        throw;
    }
}

std::unique_ptr<SceneObject> ObjectBuilder::Build(std::string name, const Node& form) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    ObjectBuilder builder;
    builder.MakeTree(*object, form);
    builder.ReadFields();
    return object;
}

std::vector<std::unique_ptr<SceneObject>> ObjectBuilder::BuildScene(std::string_view name) {
    // The roots share a parent while they are built, so that they can refer to each other as siblings do.
    SceneObject holder("");
    ObjectBuilder builder;
    builder.MakeChildren(holder, Content::Load<ExpandedScene>("scenes/" + std::string(name))->roots);
    builder.ReadFields();
    // `holder` dies with this call, so no root may keep pointing at it. This waits until
    // `ReadFields` is done, because references between roots go through the shared parent.
    for (const auto& root : holder.children) root->parent = nullptr;
    return std::move(holder.children);
}

const ComponentTypes::Type& ObjectBuilder::TypeNamed(std::string_view name, const Node& namedAt) {
    const auto* type = Runtime::Current().Options().componentTypes.Find(name);
    if (!type) namedAt.Fail(fmt::format("unknown component type '{}'", name));
    return *type;
}

// A key with a capital first letter is a component. Anything after `#` is cut off, so `Sound` and
// `Sound#2` are distinct keys that attach two components of type `Sound`. The stored pointer
// refers to the node inside `form`, not to a copy.
void ObjectBuilder::MakeTree(SceneObject& object, const Node& form) {
    for (const auto& [key, value] : form.Entries()) {
        const std::string_view name = key.Text();
        if (name == "children")
            MakeChildren(object, value);
        else if (!name.empty() && std::isupper(static_cast<unsigned char>(name.front())))
            unread.push_back({&object.Attach(TypeNamed(name.substr(0, name.find('#')), key).make()), &value});
        else
            SetProperty(object, key, value);
    }
}

void ObjectBuilder::MakeChildren(SceneObject& object, const Node& children) {
    for (const auto& [name, form] : children.Entries()) {
        std::unique_ptr<SceneObject> child(new SceneObject(name.Text()));
        // The child joins its parent before its own tree is made, so ownership has already passed
        // to the parent if something below throws.
        MakeTree(SceneObject::Insert(std::move(child), &object, nullptr), form);
    }
}

void ObjectBuilder::SetProperty(SceneObject& object, const Node& key, const Node& value) {
    Transform& transform = object.GetTransform();
    const std::string_view name = key.Text();
    if (name == "active") {
        object.activeSelf = value.Bool();
    } else if (name == "tag") {
        object.tag = value.Text();
    } else if (name == "layer") {
        object.layer = PhysicsLayers::Current().Read(value);
    } else if (name == "position") {
        transform.SetLocalPosition(Fields::Parse<Vec2>(value));
    } else if (name == "depth") {
        transform.SetLocalDepth(value.Number());
    } else if (name == "rotation") {
        transform.SetLocalRotation(value.Number());
    } else if (name == "yaw") {
        transform.SetYaw(value.Number());
    } else if (name == "scale") {
        transform.SetLocalScale(Fields::Parse<Vec2>(value));
    } else {
        key.Fail("unknown field '" + key.Text() + "'");
    }
}

void ObjectBuilder::ReadFields() {
    for (const auto& [component, source] : unread) {
        Fields fields(*source, &component->Owner());
        // `enabled` is common to components and is taken here, before `Describe`, so that
        // `RejectUnknown` does not meet it as a leftover.
        if (const Node* enabled = fields.Take("enabled")) component->SetEnabled(enabled->Bool());
        component->Describe(fields);
        fields.RejectUnknown();
    }
}

}  // namespace Engine
