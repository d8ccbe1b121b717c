// Stands in for the phone's host behind the same static calls. It shows no ads and sends nothing
// anywhere; a video or a purchase is a sheet that the player completes or cancels.
#pragma once

#include "engine/host/Host.h"
#include "engine/scene/Node.h"

class DesktopHost : public engine::Host {
public:
    // Sets the remote settings, from "settings.json" in the writable folder if there is one.
    DesktopHost();

    std::optional<engine::HostValue> call(const engine::HostMethod& method,
                                          const std::vector<engine::HostValue>& arguments) override;

private:
    void showSheet(const char* layout, std::function<void(int result)> answer);

    engine::Weak<engine::Node> m_sheet;
};
