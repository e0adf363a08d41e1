// An example host: runs the library on a section file. See examples/sections/README.md.

#include <CLI/CLI.hpp>
#include <QApplication>
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "examples/host/circle_search.h"
#include "examples/host/drawings.h"
#include "examples/host/failure.h"
#include "examples/host/window/main_window.h"
#include "platform/qt/windows.h"

namespace oru::host {
namespace {

struct Options {
    CString section;
    std::optional<int> method;
    CString png;
    CString dxf;
    bool window = false;
};

// readSection refuses [rainfall] beside a search, and [anchors] beside either, so at most one of
// the three is set and the order of these tests decides nothing. With none set, the section has a
// slip surface of its own.
std::unique_ptr<Analysis> analysisOf(Section& section) {
    if (section.storm) return rainfall(section);
    if (section.anchors) return anchoredSurface(section);
    if (section.search) return std::make_unique<CircleSearch>(section);
    return givenSurface(section);
}

// exec blocks until the application quits, so the section, the analysis and the window all outlive
// the event loop that uses them.
void openWindow(Section& section, Analysis& analysis) {
    qt::installWindows();
    if (QGuiApplication::platformName() == "offscreen")
        throw Failure(
            "--window: there is no display; leave --window out to print the results, and give --png "
            "or --dxf for a drawing");
    MainWindow window(section, analysis);
    window.show();
    QApplication::exec();
}

/// Whether a file name ends in ".png", in either case: the picture is written as PNG whatever its name.
bool namesPng(std::string_view path) {
    constexpr std::string_view kSuffix = ".png";
    // The strict comparison refuses a bare ".png". "a.PNG" passes: 5 characters against 4, and its
    // last four match once lowered.
    return path.size() > kSuffix.size() &&
           std::ranges::equal(path.substr(path.size() - kSuffix.size()), kSuffix, [](char a, char b) {
               // tolower is undefined for a negative char, which a byte of a UTF-8 name can be,
               // hence the cast.
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

void run(const Options& options) {
    // Tested before the section is read, so a wrong name fails before anything is calculated or a
    // DXF file written.
    if (!options.png.empty() && !namesPng(options.png))
        throw Failure("--png: the file's name must end in .png");
    Section section = readSection(options.section, options.method);
    const auto analysis = analysisOf(section);
    if (options.window) return openWindow(section, *analysis);

    Report report;
    report.add("method", section.method);
    // Must come before the drawings: savePng takes the filled report, and a rainfall exports the
    // hour that its run has chosen.
    analysis->run(report);
    if (!options.dxf.empty()) saveDxf(*analysis, options.dxf);
    if (!options.png.empty()) savePng(*analysis, report, options.png);
    std::fputs(report.text().c_str(), stdout);
}

}  // namespace
}  // namespace oru::host

int main(int argc, char** argv) {
    // Declared outside the try block so that the handler below can still name the section file.
    oru::host::Options options;
    try {
        CLI::App app("Computes the stability of a slope with ORUcalc.");
        app.add_option("section", options.section, "The section file (TOML)")->required();
        // codesOf looks for the number without an upper end, so the range has to be held here, as
        // the file's own method is held by its reader.
        app.add_option("--method", options.method,
                       "Use this method in place of the file's case.method, which may then be left out")
            ->check(CLI::Range(0, oru::host::kLastMethod));
        app.add_option("--png", options.png,
                       "Draw the section and the result into this PNG file, whose name ends in .png");
        app.add_option("--dxf", options.dxf, "Export them into this file");
        app.add_flag("--window", options.window, "Show it in a window, with the library's dialogs")
            ->excludes("--png", "--dxf");
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // --help also arrives as a ParseError. exit prints the text or the message, and the
            // library's various error codes become one.
            return app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }

        oru::host::run(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", options.section.c_str(), error.what());
        return EXIT_FAILURE;
    }
}
