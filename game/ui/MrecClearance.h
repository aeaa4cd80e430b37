#pragma once
#include <vector>

// Popups that ask for the MREC show it only where it leaves them free: on a
// screen with no room for both, the popup is seen and the MREC is not.
namespace engine {
class RectTransform;
}

namespace game {

class GlobalController;
class MrecPlacement;

// True when the MREC, where the ad mediation controller placed it (`mrec`,
// the popup's own collaborator), does not overlap `box`; true as well when
// no MREC is placed.
bool MrecLeavesFree(const MrecPlacement* mrec, const engine::RectTransform& box);

// Shows the MREC when it leaves `box` free, else keeps it hidden.
void ShowMrecClearOf(GlobalController& global, const MrecPlacement* mrec, const engine::RectTransform& box);
// Shows the MREC when it leaves every one of `boxes` free, else keeps it hidden.
void ShowMrecClearOf(GlobalController& global, const MrecPlacement* mrec,
                     const std::vector<const engine::RectTransform*>& boxes);

}  // namespace game
