#pragma once

#include "cli/altimeterSession.h"
#include "cli/cliConsole.h"
#include "cli/cliOptions.h"
#include "cli/portSurvey.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The altimeters a command serves, chosen from the listed ports, each on a session of its
// own, none connected yet: the one on --port, or every port of the altimeter's manufacturer.
// When there is none, `status` and `failure` say why (no altimeter: 3).
struct AltimeterChoice
{
    std::vector<std::unique_ptr<AltimeterSession>> sessions;
    CliStatus status = CliStatus::Done;
    std::string failure;
};

AltimeterChoice chooseAltimeters(const std::shared_ptr<SerialLibrary> &library,
                                 const std::optional<std::string> &port);

// One altimeter, connected: the one on --port; with --serial, the one of that serial number;
// without either, the only one that answers (every altimeter's port is asked at once). Which
// is always said: when several answer and none was named, nothing is chosen, the status is 2
// and `failure` lists them. When none answers, `failure` names each port tried with its
// reason and the status is 1, or 3 when there was none to try or none of that serial number.
struct ConnectedAltimeter
{
    std::unique_ptr<AltimeterSession> session;
    CliStatus status = CliStatus::Done;
    std::string failure;
};

ConnectedAltimeter connectOneAltimeter(const std::shared_ptr<SerialLibrary> &library,
                                       const CliOptions &options);

// The answer to "which altimeter?" when several answer: each with its port, one a line.
std::string whichAltimeter(const std::vector<const AltimeterSession *> &answering,
                           const std::string &command);
// "4660 on /dev/ttyACM0".
std::string serialAndPort(const AltimeterSession &session);
