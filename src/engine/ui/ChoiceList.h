#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace Engine {

class ScrollView;
class UiRect;
class UiText;

/// Shows one of several options; a tap drops down a list of them all.
class ChoiceList final : public Control {
public:
    ChoiceList() : Control(1) {}

    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    /// The index of the chosen option.
    int Value() const { return value; }
    /// Keeps to the options there are, and raises `onChanged` if that changes it.
    void SetValue(int index);
    void SetValueSilently(int index);

    void Open();
    void Close();

    Event<int> onChanged;

private:
    void OnCreated() override { SetValueSilently(value); }
    void OnDisabled() override { Close(); }
    void OnActivated() override { Open(); }

    void MakeRows();
    void PlaceList();

    std::vector<std::string> options;
    int value = 0;
    Ref<UiText> label;
    Ref<SceneObject> popup;  ///< Holds the list, with a Canvas that lifts it above its surroundings.
    Ref<ScrollView> list;
    Template row;  ///< A Button with a UiText below it, and a child "Chosen" that marks the present option.
    float maxListHeight = 340;
};

}  // namespace Engine
