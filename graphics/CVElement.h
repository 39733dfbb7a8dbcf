#pragma once
// One drawable piece of the chart picture (a line, a text label or a circle), placed in
// polar coordinates around the chart's centre. The vector view lays it out, draws it
// and hit-tests it; the picture builders create it. Properties a designer may change
// live are read through virtual accessors, which CVPElement can bind to storage kept
// elsewhere.
#include <cstdint>
#include <memory>
#include <string>

#include "KzColor.h"
#include "LogFont.h"

class CVElement {
public:
    // Element types.
    static constexpr int kLine = 21;
    static constexpr int kHiddenLine = 22;  // laid out, never drawn
    static constexpr int kLabel = 23;
    static constexpr int kCircle = 25;

    // Label alignment bits relative to the anchor.
    static constexpr int kAlignLeft = 0x01;
    static constexpr int kAlignRight = 0x02;
    static constexpr int kAlignCentre = 0x04;
    static constexpr int kAlignTop = 0x08;
    static constexpr int kAlignMiddle = 0x10;
    static constexpr int kAlignBottom = 0x20;

    // Degrees to radians as the picture has always been drawn (a hair below pi/180).
    static constexpr double kDegreeToRadian = 0.01745329247778;

    CVElement() = default;
    CVElement(const CVElement&) = default;
    CVElement& operator=(const CVElement&) = default;
    virtual ~CVElement() = default;

    // A heap copy of the same kind: a bound element stays bound to the same storage.
    virtual std::unique_ptr<CVElement> Clone() const;

    virtual int IsHollow() const { return m_bHollow; }
    virtual COLORREF GetPenColor() const { return m_crPen; }
    virtual COLORREF GetFillColor() const { return m_crFill; }
    virtual void SetFillColor(COLORREF colour) { m_crFill = colour; }
    virtual void SetPenColor(COLORREF colour) { m_crPen = colour; }
    virtual void SetRadius1(double radius) { m_dRadius1 = radius; }
    // Changing an angle leaves the cached ends alone: whoever moves a drawn element
    // clears m_bGeometryCached.
    virtual void SetAngle1(double angle) { m_dAngle1 = angle; }
    virtual void SetAngle2(double angle) { m_dAngle2 = angle; }
    virtual double GetRadius1() const { return m_dRadius1; }
    virtual double GetRadius2() const { return m_dRadius2; }
    virtual void SetPoint1(double angle, double radius);
    virtual void SetPoint2(double angle, double radius);
    virtual void SetPoints(double angle1, double radius1, double angle2, double radius2);
    // A circle keeps its radius in radius 2.
    virtual void SetCircleRadius(double radius);
    virtual double GetDragMin() const { return m_dDragMin - m_dLowerMargin; }
    virtual double GetDragMax() const { return m_dDragMax + m_dUpperMargin; }
    virtual int IsVisible() const { return m_bVisible; }
    virtual int GetLineStyle() const { return m_nLineStyle; }
    virtual int GetPenWidth() const { return m_nPenWidth; }
    virtual double GetFontHeight() const { return m_dFontHeight; }
    // The storage radius 1 is bound to, null when the element keeps its own.
    virtual const double* BoundRadius1() const { return nullptr; }

    // Cartesian model coordinates of a polar point: 0 degrees at the left, angles
    // growing counter-clockwise on a screen whose y grows downward.
    static void PolarToModel(double angle, double radius, double& x, double& y);
    // Moves a label's anchor to the top-left corner of a text of the given size, as the
    // alignment bits say: centred wins over left and right, left over right; middle
    // wins over top and bottom, top over bottom; without a bit the anchor is the corner.
    static void AlignToCorner(int align, double width, double height, double& x, double& y);

    // Bounding box in model units, set by the view's layout.
    double m_dBoxX1 = 0.0, m_dBoxY1 = 0.0, m_dBoxX2 = 0.0, m_dBoxY2 = 0.0;
    int m_nType = 0;
    // Point 1: a line's start, a label's anchor, a circle's centre.
    double m_dAngle1 = 0.0;
    double m_dRadius1 = 0.0;
    // Where a movable label goes back to when overlaps are resolved afresh.
    double m_dRestRadius = 0.0;
    // Point 2: a line's end; radius 2 is a circle's radius.
    double m_dAngle2 = 0.0;
    double m_dRadius2 = 0.0;
    int m_bDragging = 0;
    int m_nAlign = kAlignCentre | kAlignMiddle;
    int m_bHollow = 1;
    int m_bNoHitTest = 1;
    int m_bVisible = 1;
    COLORREF m_crPen = 0x000000;
    COLORREF m_crFill = 0xFFFFFF;
    // The creator's value; a label with data is movable and kept clear of other movable
    // labels.
    void* m_pData = nullptr;
    LogFont m_font;
    std::string m_strText;
    std::string m_strTooltip;
    std::uint32_t m_nTag = 0;
    // Cartesian ends of a line or centre of a circle, valid while m_bGeometryCached is
    // set and the radii equal the ones they were computed with.
    int m_bGeometryCached = 0;
    double m_dCachedX1 = 0.0, m_dCachedY1 = 0.0, m_dCachedX2 = 0.0, m_dCachedY2 = 0.0;
    int m_nLineStyle = 0;
    double m_dCachedRadius1 = 0.0, m_dCachedRadius2 = 0.0;
    int m_nPenWidth = 1;
    double m_dDragMin = 0.0;
    double m_dDragMax = 1e12;
    double m_dLowerMargin = 0.0;
    double m_dUpperMargin = 0.0;
    double m_dFontHeight = 12.0;
    // Set while the view has pushed this label inward to clear an overlap: the radius
    // it pushed it to. Lets the view give the designed radius back to shared storage
    // when the picture is taken down, so a rebuild starts where the first build did.
    int m_bPushed = 0;
    double m_dPushedRadius = 0.0;
    // A movable label's angle as its creator put it, where the view moves it back to
    // before it lays the labels out afresh (it may have moved the label along its ring).
    double m_dRestAngle = 0.0;
    // Set when the label's ring had no free spot for it (a crowd of glyphs too big for
    // the ring, or a ring too narrow for the glyph where it stands) and the view pushed
    // it as best it could, off the ring if need be.
    int m_bNoRoomOnRing = 0;
};
