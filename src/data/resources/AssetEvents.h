#pragma once

#include "core/events/IGameEvent.h"
#include "data/resources/AssetStruct.h"

/// An event about one currency or item.
class AssetEvent : public GameEvent::Contracts::IGameEvent {
public:
    AssetEvent(::AssetType assetType, int assetId) : assetType(assetType), assetId(assetId) {}

    ::AssetType AssetType() const { return assetType; }
    int AssetId() const { return assetId; }

private:
    ::AssetType assetType;
    int assetId;
};

/// The owned amount changed.
class AssetChangedEvent : public AssetEvent {
public:
    AssetChangedEvent(::AssetType type, int assetId, bool updateImediately, bool justUpdateView)
        : AssetEvent(type, assetId), updateImediately(updateImediately), justUpdateView(justUpdateView) {}

    /// The counter of this asset should refresh now.
    bool UpdateImediately() const { return updateImediately; }
    /// Every counter should refresh, whatever it shows.
    bool JustUpdateView() const { return justUpdateView; }

private:
    bool updateImediately;
    bool justUpdateView;
};

/// The player has too little of it for what they tried.
class AssetInvaidWarning : public AssetEvent {
public:
    using AssetEvent::AssetEvent;
};

/// The buy button of its counter was pressed.
class AssetBuyClickedEvent : public AssetEvent {
public:
    using AssetEvent::AssetEvent;
};
