#pragma once
// Touches and keys. Listeners belong to a node and are visited in the node's draw order, topmost first
// (global z, then the tree). A listener that claims a touch at began gets its moves and end while it is
// enabled; one that swallows keeps the touch from the listeners below it.
// A listener follows one finger at a time: while a finger it claimed is down, other fingers' began pass
// it by (it is not asked, and does not swallow them), so whatever that finger holds stays its own until
// it ends or is cancelled. A listener should claim only a touch it takes, so a finger resting on nothing
// leaves it free for the next. Keys go to every listener in the order they were added, unless one
// swallows keys: then the last such one added hears them alone.
#include "engine/core/geometry.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace eng {

class Node;

struct Touch {
    int id = 0;
    Vec2 location; // design-screen coordinates
    Vec2 previous;
    Vec2 start;
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }
    Vec2 getDelta() const { return location - previous; }
    int getId() const { return id; }
};

class TouchListener {
public:
    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }
    // A modal listener (a popup's shield) is asked about every finger, even while it holds one, so a
    // second finger cannot slip past it to the screen underneath.
    void setModal(bool m) { modal_ = m; }
    Node* node() const { return node_; }
    uint64_t id() const { return id_; }

private:
    Node* node_ = nullptr;
    uint64_t id_ = 0;
    bool enabled_ = true;
    bool swallow_ = false;
    bool modal_ = false;
    bool dead_ = false;
    friend class InputDispatcher;
};

enum class KeyCode { None = 0, Back = 6, Menu = 15, Enter = 35, Space = 59 };

class KeyListener {
public:
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    // A popup over a screen keeps the keys from the screen's own listeners while it is open.
    void setSwallowKeys(bool s) { swallow_ = s; }
    bool isSwallowKeys() const { return swallow_; }
    Node* node() const { return node_; }

private:
    Node* node_ = nullptr;
    uint64_t id_ = 0;
    bool enabled_ = true;
    bool swallow_ = false;
    bool dead_ = false;
    friend class InputDispatcher;
};

class InputDispatcher {
public:
    // The listener lives until removed or until its node leaves the tree.
    TouchListener* addTouchListener(Node* node);
    KeyListener* addKeyListener(Node* node);
    void removeListener(TouchListener* l);
    void removeListener(KeyListener* l);
    void removeListenersFor(Node* node);

    void touchBegan(int id, Vec2 at);
    void touchMoved(int id, Vec2 at);
    void touchEnded(int id, Vec2 at);
    void touchCancelled(int id, Vec2 at);
    void keyPressed(KeyCode k);
    void keyReleased(KeyCode k);
    void cancelAllTouches();

    // For tests and the robustness checks.
    size_t touchListenerCount() const;
    size_t keyListenerCount() const;
    bool touchActive(int id) const { return touches_.count(id) != 0; }
    // Every live listener's node is alive and in a tree that the scene runner knows.
    bool listenersConsistent() const;

private:
    std::vector<TouchListener*> orderedTouchListeners();
    TouchListener* byId(uint64_t id);
    bool holdsAFinger(uint64_t listener) const;
    void deliverKey(KeyCode k, bool released);
    void finishTouch(int id, Vec2 at, bool cancelled);
    void compact();

    std::vector<std::unique_ptr<TouchListener>> touch_;
    std::vector<std::unique_ptr<KeyListener>> keys_;
    struct ActiveTouch {
        Touch touch;
        std::vector<uint64_t> claimedBy; // topmost first
    };
    std::map<int, ActiveTouch> touches_;
    uint64_t nextId_ = 1;
    int dispatching_ = 0;
};

} // namespace eng
