// Where the tests that make the README's pictures save them.
#pragma once

#include <QString>

// docs/ with JAEMU_SCREENSHOTS=1, else the test's own build folder; made
// when missing.
QString screenshotFolder();
