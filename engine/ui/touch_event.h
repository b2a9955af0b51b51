#pragma once
// The phases a UI widget reports to its call-back. "Cancelled" means the touch ended somewhere the widget
// no longer counts as pressed, or a scroll area took the touch over for a drag.
namespace eng {

enum class TouchEventType { Began, Moved, Ended, Cancelled };

} // namespace eng
