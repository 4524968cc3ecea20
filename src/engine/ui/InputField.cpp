/*
 * Edits a UTF-8 string through a cursor counted in bytes, and mirrors it in a label that may show
 * mask dots instead. Typed text and text set by code both pass through Insert, which filters it
 * character by character. ShowText has to follow a change of text, cursor, mask or focus, as it
 * brings the label and the caret up to date. Focus raises UiInput's onPress, to which the fields
 * listen, so another field ends its edit before this one begins.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiText.h"

namespace Engine {
namespace {

constexpr std::string_view MASK = "•";
constexpr double BLINK_PERIOD = 1;

bool StartsCharacter(char byte) {
    // Bytes after the first of a UTF-8 character have the form 10xxxxxx. In "é", 0xC3 starts the
    // character and 0xA9 does not.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t CountCharacters(std::string_view text) {
    return std::ranges::count_if(text, StartsCharacter);
}

// Stops at the end of the text, as PreviousCharacter stops at 0, so Delete and Backspace at the
// edges remove nothing.
std::size_t NextCharacter(std::string_view text, std::size_t at) {
    if (at < text.size()) ++at;
    while (at < text.size() && !StartsCharacter(text[at])) ++at;
    return at;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t at) {
    if (at > 0) --at;
    while (at > 0 && !StartsCharacter(text[at])) --at;
    return at;
}

/// The byte of `to` that has as many characters before it as byte `at` has in `from`.
std::size_t MatchingByte(std::string_view from, std::size_t at, std::string_view to) {
    // For a masked "aé" the cursor at byte 3 has two characters before it, which is byte 6 among
    // three-byte dots. A shorter `to` gives its end.
    std::size_t match = 0;
    for (auto count = CountCharacters(from.substr(0, at)); count > 0; --count) match = NextCharacter(to, match);
    return match;
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("text", text)("maxLength", maxLength)("masked", masked)("digitsOnly", digitsOnly);
    fields.Required("label", label).Required("caret", caret)("placeholder", placeholder)("focusLook", focusLook);
    fields("onChanged", onChanged)("onEndEdit", onEndEdit);
}

void InputField::SetText(std::string_view value) {
    const std::string before = text;
    SetTextSilently(value);
    if (text != before) onChanged.Raise(text);
}

void InputField::SetTextSilently(std::string_view value) {
    const std::string wanted(value);  // It may be a view of `text`.
    text.clear();
    cursor = 0;
    Insert(wanted);
    ShowText();
}

void InputField::SetMasked(bool value) {
    masked = value;
    ShowText();
}

void InputField::Focus() {
    if (focused) return;
    GetSystem<UiInput>().onPress.Raise(Owner());  // Takes the keyboard from any other field.
    focused = true;
    focusedThisFrame = true;
    ShowText();
}

void InputField::Unfocus() {
    if (!focused) return;
    // Cleared before the event, so a listener that calls Unfocus again returns at once.
    focused = false;
    ShowText();
    onEndEdit.Raise(text);
}

void InputField::OnCreated() {
    // Typed text must not be read as tags, and MatchingByte needs the label to hold one character
    // for each character of `text`.
    label->Style().tags = false;
    SetTextSilently(text);
    GetSystem<UiInput>().onPress.Add(this, [this](Ref<SceneObject> pressed) {
        if (pressed.Get() != &Owner()) Unfocus();
    });
}

void InputField::OnFrame(float) {
    // Read and cleared before the early return, so the flag lasts for one frame. It holds back
    // Enter only; typed text is taken at once.
    const bool arrived = std::exchange(focusedThisFrame, false);
    if (!focused) return;
    const Input& input = GetSystem<Input>();
    const bool listening = GetSystem<UiInput>().IsEnabled();
    if (listening) Edit(input);
    ShowCaret();
    // A field that becomes unusable ends its edit with onEndEdit but without onSubmit.
    if (!IsInteractable()) return Unfocus();
    if (listening && !arrived && input.WentDown(Key::Enter)) {
        Unfocus();
        onSubmit.Raise(text);
    }
}

// Replaces Control's handler and records no holder, so the field does not sink when pressed.
void InputField::OnPointerDown(const Pointer& pointer) {
    const std::size_t at = label->Lines().CaretAt(pointer.PositionIn(label->Owner()) - label->Area().min);
    cursor = MatchingByte(label->Text(), at, text);
    blinkStart = Time::RealNow();
}

void InputField::Edit(const Input& input) {
    const std::size_t cursorBefore = cursor, sizeBefore = text.size();
    Insert(input.TypedText());
    // Measured between typing and erasing: a letter typed and erased in one frame goes from 5 to 6
    // to 5 bytes, and still counts as a change.
    const std::size_t sizeTyped = text.size();
    if (input.WasTyped(Key::Backspace) && cursor > 0) {
        const std::size_t end = std::exchange(cursor, PreviousCharacter(text, cursor));
        text.erase(cursor, end - cursor);
    }
    if (input.WasTyped(Key::Delete)) text.erase(cursor, NextCharacter(text, cursor) - cursor);
    if (input.WasTyped(Key::Left)) cursor = PreviousCharacter(text, cursor);
    if (input.WasTyped(Key::Right)) cursor = NextCharacter(text, cursor);
    if (input.WasTyped(Key::Home)) cursor = 0;
    if (input.WasTyped(Key::End)) cursor = text.size();

    const bool changed = sizeTyped != sizeBefore || text.size() != sizeTyped;
    if (changed || cursor != cursorBefore) ShowText();
    if (changed) onChanged.Raise(text);
}

// Refused characters are skipped and the rest still goes in: "1a2" leaves "12" in a field for
// digits only. `typed` must not be a view of `text`, which grows during the loop.
void InputField::Insert(std::string_view typed) {
    while (!typed.empty()) {
        const std::string_view character = typed.substr(0, NextCharacter(typed, 0));
        typed.remove_prefix(character.size());
        if (!Accepts(character)) continue;
        text.insert(cursor, character);
        cursor += character.size();
    }
}

bool InputField::Accepts(std::string_view character) const {
    if (maxLength > 0 && std::cmp_greater_equal(CountCharacters(text), maxLength)) return false;
    const auto first = static_cast<unsigned char>(character.front());
    // The byte is compared as unsigned, so that characters beyond ASCII pass while tabs and line
    // breaks are refused.
    return digitsOnly ? first >= '0' && first <= '9' : first >= ' ';
}

void InputField::ShowText() {
    std::string dots;
    for (auto count = masked ? CountCharacters(text) : 0; count > 0; --count) dots += MASK;
    label->SetText(masked ? dots : text);
    if (placeholder) placeholder->SetActive(text.empty());
    if (focusLook) focusLook->SetActive(focused);
    // Restarts the blink, so the caret is visible right after each edit or movement.
    blinkStart = Time::RealNow();
    ShowCaret();
}

void InputField::ShowCaret() {
    caret->Owner().SetActive(focused && std::fmod(Time::RealNow() - blinkStart, BLINK_PERIOD) < BLINK_PERIOD / 2);
    const auto line = label->GetComponent<UiRect>();
    if (!focused) {
        line->SetAnchoredPosition(Vec2{0});
        return;
    }

    const TextLayout& lines = label->Lines();
    const float x = lines.CaretPosition(MatchingByte(text, cursor, label->Text())).x;
    caret->SetAnchoredPosition({x, 0});

    // Slides a long line no further than it takes to keep the caret in view.
    const float room = std::max(line->Size().x - caret->Size().x, 0.0f);
    const float overhang = std::max(lines.CaretPosition(label->Text().size()).x - room, 0.0f);
    const float slide = std::clamp(-line->AnchoredPosition().x, x - room, x);
    line->SetAnchoredPosition({-std::clamp(slide, 0.0f, overhang), 0});
}

}  // namespace Engine
