/*
 * Builds striped SVG pictures for tests and compares colours within a tolerance.
 */
#include "Tests/support/scene/Pictures.h"

#include "Tests/support/TestFiles.h"
#include "Tests/support/scene/SceneTest.h"

#include <cstdlib>
#include <sstream>

std::string putStripes(const std::string& name, engine::Size size, std::initializer_list<engine::Color> colors)
{
    // The stripes share the width evenly: three colours in a width of 30 start at x 0, 10 and 20.
    const float width = size.width / static_cast<float>(colors.size());
    float x = 0;
    std::ostringstream svg;
    svg << "<svg width='" << size.width << "' height='" << size.height << "'>";
    for (const engine::Color color : colors) {
        // Without the `+`, a channel of a character type would be written as a character, not a
        // number. An alpha of 51 becomes an opacity of 0.2.
        svg << "<rect x='" << x << "' width='" << width << "' height='" << size.height << "' fill='rgb(" << +color.r
            << ',' << +color.g << ',' << +color.b << ")' opacity='" << color.a / 255.0 << "'/>";
        x += width;
    }
    svg << "</svg>";
    // Only the ending changes: "a/b.png" is stored as "a/b.svg", while the caller goes on using
    // the ".png" name.
    TestFiles::putAsset(name.substr(0, name.rfind('.')) + ".svg", svg.str());
    return name;
}

testing::AssertionResult isNear(engine::Color actual, engine::Color expected, int tolerance)
{
    // The bound itself passes: at a tolerance of 3, 252 is near 255 and 251 is not.
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected);
}
