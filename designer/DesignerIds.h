#pragma once
// Commands, texts and pages of the chart designer.

// Shows or hides the designer bar.
constexpr int kCmdChartDesigner = 7076;
// The bar's window id, and its tab images in tab order (image ids of KzArt).
constexpr int kDesignerBarId = 172;
constexpr int kDesignerTabImages[] = {136, 137, 138, 139};
// The reset commands of the "Standard" menus.
constexpr int kCmdResetRadius = 1064;
constexpr int kCmdResetSize = 1065;
constexpr int kCmdResetColors = 32818;
constexpr int kCmdResetScale = 1071;
constexpr int kCmdResetHouses = 32893;
constexpr int kCmdResetAll = 32828;

// Tab labels, slider labels and the list entry for all bodies.
constexpr unsigned IDS_DESIGNER_PLANETS = 7229;
constexpr unsigned IDS_DESIGNER_ASPECTS = 209;
constexpr unsigned IDS_DESIGNER_ZODIAC = 7230;
constexpr unsigned IDS_DESIGNER_LAYOUT = 7235;
constexpr unsigned IDS_DESIGNER_SIZE = 7231;
constexpr unsigned IDS_DESIGNER_RADIUS = 7232;
constexpr unsigned IDS_ALL_BODIES = 180;
constexpr unsigned IDS_FIRST_BODY_NAME = 164;
constexpr unsigned IDS_FIRST_SIGN_NAME = 152;
constexpr unsigned IDS_FIRST_ASPECT_NAME = 606;
constexpr unsigned IDS_FIRST_ASPECT_GLYPH = 617;

// The pages in their tab order.
enum class DesignerPage { Planets = 0, Aspects = 1, Zodiac = 2, LayOut = 3 };
