/*
 * Passes pointer events to optional handlers; an unset one is skipped. Drags go either to this
 * object's handlers or to the enclosing scroll list.
 */
#include "engine/ui/Hit.h"

#include "engine/ui/ScrollList.h"

namespace eng {

namespace {
void Run(const Hit::Handler& handler, const PointerEvent& event) {
    if (handler) handler(event);
}
}  // namespace

void Hit::OnPointerDown(const PointerEvent& event) {
    Run(onDown, event);
}
void Hit::OnPointerUp(const PointerEvent& event) {
    Run(onUp, event);
}
void Hit::OnPointerClick(const PointerEvent& event) {
    Run(onClick, event);
}

// One drag handler of the three is enough to claim the whole drag: with just onDrag set, the begin
// and end are dropped and not sent to the list.
void Hit::OnBeginDrag(const PointerEvent& event) {
    if (DragsItself())
        Run(onBeginDrag, event);
    else if (ScrollList* list = ScrollList::FindEnclosing(node()))
        list->OnBeginDrag(event);
}

void Hit::OnDrag(const PointerEvent& event) {
    if (DragsItself())
        Run(onDrag, event);
    else if (ScrollList* list = ScrollList::FindEnclosing(node()))
        list->OnDrag(event);
}

void Hit::OnEndDrag(const PointerEvent& event) {
    if (DragsItself())
        Run(onEndDrag, event);
    else if (ScrollList* list = ScrollList::FindEnclosing(node()))
        list->OnEndDrag(event);
}

}  // namespace eng
