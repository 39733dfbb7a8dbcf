#pragma once
// The window that shows an HTML text page: the chart view's browser view.
#include <string>

class HtmlPageView {
public:
    virtual ~HtmlPageView() = default;
    virtual void ShowHtmlPage(const std::string& path) = 0;
};
