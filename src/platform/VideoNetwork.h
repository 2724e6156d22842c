#pragma once

#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Service.h"

namespace korvel {

enum class VideoResult { finished, skipped, failed };

/// The second ad network: rewarded videos only, which it loads by itself.
class VideoNetwork : public Service<VideoNetwork> {
public:
    /// What analytics know it by.
    virtual std::string_view Name() const = 0;
    virtual void Initialize(const std::string& gameId) = 0;
    /// An empty placement is the network's default one.
    virtual bool IsReady(std::string_view placement) const = 0;
    virtual void Show(std::string_view placement, Callback<VideoResult> onResult) = 0;

protected:
    /// Its owner destroys it as the class it is.
    ~VideoNetwork() = default;
};

}  // namespace korvel
