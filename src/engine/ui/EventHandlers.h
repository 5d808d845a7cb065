#pragma once

#include <string_view>

namespace tikkel {

struct PointerEventData;

// Components implement the events they want; the event system delivers each to the first component
// implementing it on the hit object or its parents.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// Told when a press lands on something draggable, before any drag begins (a scroll view stops coasting).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
// The selected object (the last one pressed) hears when it gains and loses the selection.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};
// Typed text and editing keys go to the selected object while it is editing; a selected object that is
// not editing (ringed by the keys, not yet confirmed) leaves the keys to the game and the ring.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual bool IsEditing() const = 0;
    virtual void OnTextInput(std::string_view utf8) = 0;
    // Text being composed by an input method, not yet committed (empty when composition ends).
    virtual void OnTextComposition(std::string_view utf8) = 0;
    // Whether the key was the editor's; one it leaves (a move to another widget) goes on to the game.
    virtual bool OnEditKey(int sdlKeycode) = 0;
};

}  // namespace tikkel
