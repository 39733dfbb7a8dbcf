#pragma once
// The general settings dialog without its window: the start-up mode and the text-view
// kind as the radio buttons show them, applied to the settings only on OK.
class CAllgemeinesModel {
public:
    // Reads "LoadUser" and "IE". Without a browser the HTML choice is not offered. Both
    // choices stay open while a chart shows its text: the chart's text window takes the
    // new kind at OK.
    explicit CAllgemeinesModel(bool browserInstalled);

    // -1 when "LoadUser" holds none of 0, 1, 2 (no start-up radio is checked).
    int StartupChoice() const { return m_nLoadUser; }
    bool HtmlChosen() const { return m_bHtml; }
    bool HtmlEnabled() const { return m_bHtmlEnabled; }
    bool StandardEnabled() const { return m_bStandardEnabled; }

    void ChooseStartup(int mode) { m_nLoadUser = mode; }
    void ChooseHtml(bool html) { m_bHtml = html && m_bHtmlEnabled; }

    // OK: the choices become the settings and are saved; returns whether "IE" changed.
    bool Apply();

private:
    int m_nLoadUser;
    bool m_bHtml;
    bool m_bHtmlEnabled;
    bool m_bStandardEnabled = true;
};
