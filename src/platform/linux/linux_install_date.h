// The install moment on Linux, which keeps no such value: the birth time of the root
// folder where the filesystem records one, else the installer's own records, else the
// machine id written when the system was first set up.
#pragma once

#include <string>
#include <vector>

#include "install_date.h"

namespace quillon {

struct LinuxInstallDateFiles {
    std::string root = "/";
    std::vector<std::string> installerRecords = {"/var/log/installer", "/var/log/anaconda"};
    std::string machineId = "/etc/machine-id";
};

// Which of the files gave the answer, for the record and for tests.
enum class LinuxInstallDateOrigin { RootBirth, InstallerRecordBirth, InstallerRecordChange, MachineId, None };

class LinuxInstallDateSource : public InstallDateSource {
public:
    explicit LinuxInstallDateSource(LinuxInstallDateFiles files = {});
    InstallDateAnswer Query() const override;
    // The answer together with where it came from.
    InstallDateAnswer Query(LinuxInstallDateOrigin& origin) const;

private:
    LinuxInstallDateFiles files_;
};

}  // namespace quillon
