/*
 * Shrinks a pressed widget and hands its drags to the nearest enclosing scroll list. Release, the
 * start of a drag and disabling all restore the scale through one helper, which does nothing
 * unless pressed.
 */
#include "engine/ui/Selectable.h"

#include "engine/Node.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/ScrollList.h"

namespace eng {

bool Selectable::IsInteractable() const {
    return interactable && OpacityGroup::AllowsInteraction(*node());
}

Color Selectable::Tint() const {
    return IsInteractable() ? Color::White() : kDisabledTint;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // A second press must not get past this, or the shrunken scale would be stored as the one to
    // restore.
    if (!IsInteractable() || pressed_) return;
    pressed_ = true;
    restScale_ = node()->localScale;
    node()->localScale = restScale_ * kPressedScale;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    Release();
}

void Selectable::OnBeginDrag(const PointerEvent& event) {
    // Once a drag begins the widget no longer counts as pressed.
    Release();
    if (ScrollList* list = ScrollList::FindEnclosing(node())) list->OnBeginDrag(event);
}

void Selectable::OnDrag(const PointerEvent& event) {
    if (ScrollList* list = ScrollList::FindEnclosing(node())) list->OnDrag(event);
}

void Selectable::OnEndDrag(const PointerEvent& event) {
    if (ScrollList* list = ScrollList::FindEnclosing(node())) list->OnEndDrag(event);
}

void Selectable::OnDisable() {
    Release();
}

void Selectable::Release() {
    if (!pressed_) return;
    pressed_ = false;
    node()->localScale = restScale_;
}

}  // namespace eng
