#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Lets content show and hide this object with no code behind it: `onClick: Visibility.Hide` closes a dialog, and
/// `onChanged: ../Page:Visibility.Set` ties a page to its tab.
class Visibility final : public Component {
public:
    void Describe(Fields& fields) override;

    void Set(bool shown);
    void Show() { Set(true); }
    void Hide() { Set(false); }
};

}  // namespace Engine
