#pragma once
// The character set a page names in its head ("<META ... CONTENT=\"text/html;charset=utf-8\">"),
// in whatever spelling and spacing the page uses; the HTML window itself knows only
// "text/html; charset=" and would show every other page's umlauts as Latin-1.
#include <string>
#include <string_view>

// The name, lower case; empty when the head names none.
std::string HtmlPageCharset(std::string_view page);
