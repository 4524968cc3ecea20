#pragma once

#include "engine/content/Template.h"

namespace XLQ::Common::Pooling {

/// A template to take pooled copies of. Authored as the template's path, or as `{poolItem: path, initAmount: 4}`.
struct ObjectPoolItem {
    static ObjectPoolItem FromContent(const Engine::Node& node);
    void Describe(Engine::Fields& fields);

    Engine::Template poolItem;
    int initAmount = 1;  ///< Copies made at the first request for the template, whichever item that names it.
};

}  // namespace XLQ::Common::Pooling
