/*
 * Keeps the element list and the raw pointers into it consistent as elements come and go. An
 * element is laid out and cleared of overlaps before it joins the list, so the labels already
 * there act as its surroundings. On removal a pushed label first returns its radius, then the
 * highlight and drag pointers to it are dropped, and only then is it destroyed. The rest manages
 * the highlight and converts model boxes to window pixels for repainting.
 */
#include "CVViewCore.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "CMath.h"
#include "CVDrawList.h"
#include "CVPElement.h"
#include "CVPainter.h"
#include "ChartObjectKinds.h"
#include "RingRoom.h"
#include "CVViewCoreRules.h"

using namespace cvviewrules;

CVViewCore::~CVViewCore() = default;

// ---- element list ---------------------------------------------------------------

void CVViewCore::PrepareElement(CVElement* element, void* data)
{
    // The rest position is recorded before PlaceOnRing and ResolveLabelOverlap run, since both may
    // move the label away from it.
    element->m_pData = data;
    RecalcElement(element);
    if (data) {
        element->m_dRestRadius = element->GetRadius1();
        element->m_dRestAngle = element->m_dAngle1;
        element->m_bPushed = 0;
        element->m_bNoRoomOnRing = 0;
        // A label bound to a radius that an earlier label has pushed stands where that
        // one was pushed to, and shares its way back to the designed value.
        for (auto& other : m_elements)
            if (other->m_bPushed && ShareRadius(*other, *element) &&
                other->m_dPushedRadius == element->GetRadius1()) {
                // If an earlier label was pushed from 100 to 90, this one already reads 90 through
                // the shared storage. Taking over 100 as the rest radius keeps the designed value
                // from being lost.
                element->m_dRestRadius = other->m_dRestRadius;
                element->m_bPushed = 1;
                element->m_dPushedRadius = other->m_dPushedRadius;
                element->m_bNoRoomOnRing = other->m_bNoRoomOnRing;
                break;
            }
        // The element is not in the list yet, so the count covers all those added before it.
        if (IsShownLabel(*element))
            PlaceOnRing(*element, GetElementCount());
    }
    ResolveLabelOverlap(element);
}

// The template itself is laid out and marked before it is cloned, so the caller gets it back
// changed.
void CVViewCore::AddElementCopy(CVElement* pTemplate, void* data)
{
    PrepareElement(pTemplate, data);
    m_elements.push_back(pTemplate->Clone());
}

void CVViewCore::InsertElementCopyAtFront(CVElement* pTemplate, void* data)
{
    PrepareElement(pTemplate, data);
    m_elements.insert(m_elements.begin(), pTemplate->Clone());
}

// The list will delete the element, so it must come from new and the caller must not delete it.
void CVViewCore::AddElement(CVElement* element, void* data)
{
    PrepareElement(element, data);
    m_elements.emplace_back(element);
}

CVElement* CVViewCore::GetElementAt(int index) const
{
    if (index < 0 || index >= GetElementCount())
        return nullptr;
    return m_elements[index].get();
}

int CVViewCore::IndexOf(const CVElement* element) const
{
    for (int i = 0; i < GetElementCount(); ++i)
        if (m_elements[i].get() == element)
            return i;
    return -1;
}

// A label pushed inward by an overlap lowered the radius it is bound to (a layout
// field). Unless someone has set that field since, it gets the designed value back, so
// the next build of the picture starts from the same radii as this one did.
void CVViewCore::GiveBackPushedRadius(CVElement* element)
{
    // With a rest radius of 100 and a pushed one of 90, a reading of 90 is set back to 100, while
    // a reading of 95 was set by someone else and stays. The exact comparison works because the
    // value is only stored and read back, not recalculated.
    if (element->m_pData && element->m_bPushed &&
        element->GetRadius1() == element->m_dPushedRadius)
        element->SetRadius1(element->m_dRestRadius);
    element->m_bPushed = 0;
}

// Nothing may keep pointing at an element that is about to be deleted.
void CVViewCore::ForgetElement(CVElement* element)
{
    // An element can be in the highlight more than once, so all its entries go.
    m_highlight.erase(std::remove(m_highlight.begin(), m_highlight.end(), element),
                      m_highlight.end());
    if (m_pDragElement == element) {
        m_pDragElement = nullptr;
        if (m_bLabelDrag) {
            m_bLabelDrag = FALSE;
            ReleaseViewMouse();
        }
    }
}

void CVViewCore::RemoveElementAt(int index)
{
    CVElement* element = GetElementAt(index);
    if (!element)
        return;
    // Both calls use the element, so they must come before the erase that destroys it.
    GiveBackPushedRadius(element);
    ForgetElement(element);
    m_elements.erase(m_elements.begin() + index);
}

void CVViewCore::RemoveElement(CVElement* element)
{
    const int index = IndexOf(element);
    if (index >= 0)
        RemoveElementAt(index);
}

void CVViewCore::RemoveElementsIf(const std::function<bool(const CVElement&)>& picked)
{
    // The test runs once per element, last to first, and its answers are kept. The list stays
    // whole during this pass, so the test must not add or remove elements.
    std::vector<bool> goes(m_elements.size());
    for (std::size_t i = m_elements.size(); i-- > 0;) {
        CVElement* element = m_elements[i].get();
        goes[i] = picked(*element);
        if (goes[i]) {
            GiveBackPushedRadius(element);
            ForgetElement(element);
        }
    }
    // Closes the gaps in order: of five elements with 1 and 3 picked, 0, 2 and 4 move to places 0,
    // 1 and 2, and the resize drops the rest. Before the first gap an element is moved onto
    // itself, which a unique_ptr survives.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (!goes[i])
            m_elements[kept++] = std::move(m_elements[i]);
    m_elements.resize(kept);
}

void CVViewCore::RemoveAllElements()
{
    // Last first: of labels sharing one radius, the earliest holds the designed value.
    for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it)
        GiveBackPushedRadius(it->get());
    // Ends a running label drag and releases the mouse while the elements still exist.
    for (auto& element : m_elements)
        ForgetElement(element.get());
    m_elements.clear();
    m_elements.shrink_to_fit();
    m_highlight.clear();
    m_highlight.shrink_to_fit();
    m_bands.clear();
    ResetExtents();
    InvalidateView(false);
}

std::vector<std::unique_ptr<CVElement>> CVViewCore::TakeAllElements()
{
    for (auto& element : m_elements)
        ForgetElement(element.get());
    m_highlight.clear();
    ResetExtents();
    InvalidateView(false);
    // Ownership passes to the caller and the exchange leaves a list that is certain to be empty.
    return std::exchange(m_elements, {});
}

// When several elements share a tag, the lowest index is returned.
int CVViewCore::FindElementByTag(std::uint32_t tag) const
{
    for (int i = 0; i < GetElementCount(); ++i)
        if (m_elements[i]->m_nTag == tag)
            return i;
    return -1;
}

// ---- highlight ------------------------------------------------------------------

void CVViewCore::ClearHighlight()
{
    m_highlight.clear();
    InvalidateView(false);
}

// Null leaves the highlight empty. Unlike ClearHighlight, this does not ask for a repaint; the
// caller has to.
void CVViewCore::SetHighlight(CVElement* element)
{
    m_highlight.clear();
    AddHighlight(element);
}

void CVViewCore::AddHighlight(CVElement* element)
{
    if (element)
        m_highlight.push_back(element);
}

// Takes out one entry only; an element added twice stays highlighted after one call.
void CVViewCore::RemoveHighlight(CVElement* element)
{
    const auto it = std::find(m_highlight.begin(), m_highlight.end(), element);
    if (it != m_highlight.end())
        m_highlight.erase(it);
}

CVScreenMap CVViewCore::WindowMap() const
{
    CVScreenMap map;
    map.zoom = m_dZoom;
    map.offsetX = m_dOffsetX;
    map.offsetY = m_dOffsetY;
    return map;
}

KzRect CVViewCore::WindowBox(const CVElement& e) const
{
    const CVScreenMap map = WindowMap();
    const int x1 = map.ToScreenX(e.m_dBoxX1), y1 = map.ToScreenY(e.m_dBoxY1);
    const int x2 = map.ToScreenX(e.m_dBoxX2), y2 = map.ToScreenY(e.m_dBoxY2);
    // Sorting the corners gives a proper rectangle even if the model box has its ends crossed.
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The box must be current from RecalcElement. Pixel conversion truncates, so an edge at 20.9 lands
// on 20; the extra pixel on each side makes up for that.
void CVViewCore::InvalidateElement(CVElement* element)
{
    KzRect box = WindowBox(*element);
    box.left -= 1;
    box.top -= 1;
    box.right += 1;
    box.bottom += 1;
    InvalidateScreenRect(box, true);
}
