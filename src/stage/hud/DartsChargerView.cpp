/*
 * Splits one dart volume into a whole count for the text and a remainder for the gauge.
 */
#include "stage/hud/DartsChargerView.h"

#include <cmath>
#include <string>

#include "engine/content/Fields.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace XLQ::Gameplay {

void DartsChargerView::Describe(Engine::Fields& fields) {
    fields.Required("txtDartCount", txtDartCount).Required("filledImage", filledImage);
}

void DartsChargerView::ShowDartsView(float volume) {
    const int ready = static_cast<int>(volume);
    // The starting value of -1 makes a first volume of 0 write its text too.
    if (ready != lastFilled) {
        txtDartCount->SetText(std::to_string(ready));
        lastFilled = ready;
    }
    // A whole volume leaves the gauge empty: 3.0 shows 3 with a fill of 0.
    filledImage->SetFillAmount(std::fmod(volume, 1.0f));
}

}  // namespace XLQ::Gameplay
