/*
 * Runs programs through the shell for the tests and hands back what they did. A section held as a
 * table is first written to a temporary file, then takes the same way as a path: through the
 * command line of the host to runCommand, which catches both streams in files.
 */
#include "host/run_host.h"

#include <sys/wait.h>

#include <cmath>
#include <sstream>

#include "support/test_files.h"

namespace oru::test {

// Parses the whole output at each call; the key may be a path, such as fs_hourly[0].
double Outcome::operator[](std::string_view key) const {
    return toml::parse(output).at_path(key).value_or(std::nan(""));
}

Outcome runCommand(const CString& command) {
    const TemporaryFolder folder;
    const int status =
        std::system(format("%s >'%s' 2>'%s'", command, folder.path("out"), folder.path("err")).c_str());
    return {WEXITSTATUS(status), readFile(folder.path("out")), readFile(folder.path("err"))};
}

Outcome runHost(const CString& path, const CString& options) {
    return runCommand(format("'%s' '%s' %s", buildPath("bin/oruhost"), path, options));
}

Outcome runHost(const toml::table& section, const CString& options) {
    const TemporaryFolder folder;
    return runHost(folder.write("section.toml", (std::ostringstream() << section).str()), options);
}

CString examplePath(std::string_view name) {
    return sourcePath(format("examples/sections/%s", name));
}

toml::table example(std::string_view name) {
    return toml::parse(readFile(examplePath(name)));
}

}  // namespace oru::test
