#include "core/pooling/TimedAutoDisable.h"

#include "core/config/GameStatic.h"
#include "engine/content/Fields.h"

namespace XLQ::Common {

void TimedAutoDisable::Describe(Engine::Fields& fields) {
    fields("timeLife", timeLife);
}

void TimedAutoDisable::OnEnabled() {
    // The pool switches each new copy on and off once; that timer must not cut the copy's first real use short.
    CancelCalls(GameStatic::disableObject);
    if (timeLife > 0) CallLater(GameStatic::disableObject, timeLife, [this] { DisableObject(); });
}

void TimedAutoDisable::DisableObject() {
    Owner().SetActive(false);
}

}  // namespace XLQ::Common
