#pragma once
// How a level's layer hears a finger: one listener for the layer, began, moved and ended going to the
// layer's own handlers, and a finger the system takes away (a call, the app leaving) letting go of
// whatever it held, as a lifted finger does.
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"

template <class Layer>
eng::TouchListener* listenToTouches(Layer* layer, bool (Layer::*began)(eng::Touch*),
                                    void (Layer::*moved)(eng::Touch*), void (Layer::*ended)(eng::Touch*)) {
    eng::TouchListener* listener = eng::director().input().addTouchListener(layer);
    listener->onTouchBegan = [layer, began](eng::Touch* t) { return (layer->*began)(t); };
    listener->onTouchMoved = [layer, moved](eng::Touch* t) { (layer->*moved)(t); };
    listener->onTouchEnded = [layer, ended](eng::Touch* t) { (layer->*ended)(t); };
    listener->onTouchCancelled = [layer, ended](eng::Touch* t) { (layer->*ended)(t); };
    listener->setEnabled(true);
    return listener;
}
