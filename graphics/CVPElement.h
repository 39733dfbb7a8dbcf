#pragma once
// A vector element whose chosen properties live outside it: in the chart layout, the
// designer's colour tables or the chart view's display switches. A designer change
// then shows at the next drawing without a rebuild, and dragging one label moves every
// label bound to the same radius. The bound storage must outlive the element.
#include "CVElement.h"

class CVPElement : public CVElement {
public:
    explicit CVPElement(double* radius1 = nullptr, COLORREF* penColor = nullptr,
                        COLORREF* fillColor = nullptr);

    std::unique_ptr<CVElement> Clone() const override;

    int IsHollow() const override;
    COLORREF GetPenColor() const override;
    COLORREF GetFillColor() const override;
    void SetFillColor(COLORREF colour) override;
    void SetPenColor(COLORREF colour) override;
    void SetRadius1(double radius) override;
    double GetRadius1() const override;
    double GetRadius2() const override;
    void SetPoint1(double angle, double radius) override;
    void SetPoint2(double angle, double radius) override;
    // Always the element's own radius 2, even when radius 2 is bound.
    void SetCircleRadius(double radius) override;
    // The two ends of the range in order, however the bounds and margins cross.
    double GetDragMin() const override;
    double GetDragMax() const override;
    int IsVisible() const override;
    int GetLineStyle() const override;
    int GetPenWidth() const override;
    double GetFontHeight() const override;
    const double* BoundRadius1() const override { return m_pRadius1; }
    virtual void SetRadius2(double radius);

    COLORREF* m_pPenColor = nullptr;
    COLORREF* m_pFillColor = nullptr;
    int* m_pHollow = nullptr;
    int* m_pVisible = nullptr;
    double* m_pRadius1 = nullptr;
    double* m_pRadius2 = nullptr;
    double* m_pDragMin = nullptr;
    double* m_pDragMax = nullptr;
    double* m_pFontHeight = nullptr;
    int* m_pLineStyle = nullptr;
    int* m_pPenWidth = nullptr;

private:
    double RangeEndLow() const;
    double RangeEndHigh() const;
};
