#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace Engine {

class Input;
class UiRect;
class UiText;

/// One line of UTF-8 text that the player edits. A tap gives it the keyboard; Enter or a press elsewhere ends that.
class InputField final : public Control {
public:
    InputField() : Control(1) {}

    void Describe(Fields& fields) override;

    const std::string& Text() const { return text; }
    /// Leaves out what could not have been typed, and raises `onChanged` if that changes it.
    void SetText(std::string_view value);
    void SetTextSilently(std::string_view value);
    void SetMasked(bool value);

    bool IsFocused() const { return focused; }
    void Focus();
    void Unfocus();

    Event<const std::string&> onChanged, onEndEdit;
    /// After onEndEdit, when Enter ended the edit: the player means to go on.
    Event<const std::string&> onSubmit;

private:
    void OnCreated() override;
    void OnDisabled() override { Unfocus(); }
    void OnFrame(float) override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnActivated() override { Focus(); }

    void Edit(const Input& input);
    void Insert(std::string_view typed);
    bool Accepts(std::string_view character) const;
    void ShowText();
    void ShowCaret();

    std::string text;
    int maxLength = 0;  ///< In characters; 0 for no limit.
    bool masked = false, digitsOnly = false;
    Ref<UiText> label;  ///< Left-aligned, in a parent that clips it.
    Ref<UiRect> caret;  ///< A child of the label, anchored to its left.
    Ref<SceneObject> placeholder, focusLook;

    bool focused = false;
    bool focusedThisFrame = false;  ///< The key that moved the focus here is not this field's to act on.
    std::size_t cursor = 0;         ///< The byte of `text` that the caret stands before.
    double blinkStart = 0;
};

}  // namespace Engine
