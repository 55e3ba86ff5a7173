#pragma once

#include "kelp/mvc/commands/SequencableCommand.h"

namespace vt {

class AdvancedLoader;
class AssetsProxy;

/// The body of an asset's progress notification.
struct AssetProgress {
    double assetProgress = 0;
    std::string id;
};

/// The base of a step that loads one asset into the asset store. It announces progress and the outcome as
/// notifications, and then reports to its sequence.
class LoadAssetCommand : public SequencableCommand {
public:
    static constexpr NotificationName<AssetProgress> DEFAULT_PROGRESS{"onAssetProgress"};
    static constexpr NotificationName<std::string> DEFAULT_COMPLETE{"onAssetComplete"};
    static constexpr NotificationName<std::string> DEFAULT_FAILURE{"onAssetFailure"};

protected:
    void setNotifications(NotificationName<AssetProgress> progress, NotificationName<std::string> complete,
                          NotificationName<std::string> failure);

    static AssetsProxy* getAssetsProxy();

    /// The type is a word of AssetTypes. The outcome always comes in a later tick, and whatever cannot be loaded,
    /// decoded or found ends as a failure.
    void load(std::string_view type, std::string_view id, const std::string& url, std::string_view fontName = {});

    virtual void sendAssetComplete(bool notifiesOwner);
    virtual void sendAssetFailed(bool notifiesOwner);

private:
    void loadBytes(const std::string& url);
    void loadContent(const std::string& url);
    void storeContent(const AdvancedLoader& loader);
    void sendProgress(std::size_t loaded, std::size_t total);
    void fail(const std::string& error);

    NotificationName<AssetProgress> _progressName = DEFAULT_PROGRESS;
    NotificationName<std::string> _completeName = DEFAULT_COMPLETE;
    NotificationName<std::string> _failureName = DEFAULT_FAILURE;
    std::string _type;
    std::string _id;
    std::string _fontName;
    Subscriptions _loaderEvents;
};

} // namespace vt
