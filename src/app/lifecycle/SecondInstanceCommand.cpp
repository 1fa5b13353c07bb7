/*
 * Carries out a command line handed over by a second start: it shows the window, presses a named
 * button or imports a group file. Every kind resets the fade timer first.
 */
#include "app/lifecycle/SecondInstanceCommand.h"

namespace qlr {

void HandleSecondInstance(SecondInstanceHost& host, const ForwardedCommand& command) {
  host.ResetFadeTimer();
  switch (command.kind) {
    case ForwardKind::Show:
      if (!host.IsButtonWindowVisible()) host.ShowAsTrayClickDoes();
      host.ShowBalloon(kAlreadyRunningText, SecondInstanceHost::BalloonIcon::Information);
      return;
    case ForwardKind::Press: {
      const int group = host.FindGroup(command.group);
      // No group of that name is 0, the edit window's scratch group: it is never searched.
      const int button = group == 0 ? -1 : host.FindButton(group, command.caption);
      // A missing group and a missing button both arrive here as -1 and share one message, which
      // names the two as they were given.
      if (button == -1) {
        host.ShowBalloon("Command Line Error\n\n" + command.caption + " button not found in " + command.group + " group.",
                         SecondInstanceHost::BalloonIcon::Error);
        return;
      }
      host.PressButton(group, button);
      return;
    }
    case ForwardKind::Import: {
      const int index = host.LoadGroupFromFile(command.path);
      // Zero or a negative index means nothing was imported, so the window stays as it is and no
      // balloon is raised here.
      if (index > 0) host.ShowImportedGroup(index);
      return;
    }
  }
}

}  // namespace qlr
