#pragma once
// The tutorial's HTML pages lie in the program's data folder (html/ger below it), not in
// the current directory: the program finds them wherever it was started from.
#include <string>

// The start page below the data folder.
std::string TutorialStartPagePath(const std::string& dataFolder);

// "" when the page can be shown; otherwise the German message that names the page and
// says what is wrong with it.
std::string HtmlPageProblem(const std::string& path);
