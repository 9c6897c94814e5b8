#include "platform/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace vx {

namespace {

// Requests counted by the handler, and how many of them were taken.
std::atomic<int> g_requests{0};
std::atomic<int> g_taken{0};
std::atomic<int> g_last_signal{0};
// A byte written here by the handler ends any wait at once, on whichever
// thread the signal arrived. Made once, kept to the end.
int g_wake[2] = {-1, -1};
int g_users = 0;
struct sigaction g_before_int, g_before_term;

extern "C" void OnQuitSignal(int sig) {
  const int saved = errno;
  g_last_signal = sig;
  // One that comes while an earlier request is still unanswered (the
  // program does not look, or hangs) ends the program the default way.
  if (g_requests.fetch_add(1) > g_taken.load()) {
    std::signal(sig, SIG_DFL);
    std::raise(sig);
  }
  if (g_wake[1] >= 0) {
    const char byte = 1;
    ssize_t n = write(g_wake[1], &byte, 1);  // full: a wake-up is pending anyway
    (void)n;
  }
  errno = saved;
}

void Install(int sig, struct sigaction* before) {
  struct sigaction sa {};
  sa.sa_handler = OnQuitSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(sig, &sa, before);
}

}  // namespace

void CatchQuitSignals() {
  if (g_users++ > 0) return;
  if (g_wake[0] < 0 && pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) g_wake[0] = g_wake[1] = -1;
  Install(SIGINT, &g_before_int);
  Install(SIGTERM, &g_before_term);
}

void ReleaseQuitSignals() {
  if (g_users == 0 || --g_users > 0) return;
  sigaction(SIGINT, &g_before_int, nullptr);
  sigaction(SIGTERM, &g_before_term, nullptr);
}

void KeepQuitSignalsCaught() {
  if (g_users == 0) return;
  for (int sig : {SIGINT, SIGTERM}) {
    struct sigaction now {};
    if (sigaction(sig, nullptr, &now) == 0 && now.sa_handler != OnQuitSignal) Install(sig, nullptr);
  }
}

bool QuitRequested() { return g_taken.load() < g_requests.load(); }

int TakeQuitSignal() {
  const int requests = g_requests.load();
  if (g_taken.load() >= requests) return 0;
  g_taken = requests;
  return g_last_signal.load();
}

int QuitWakeFd() { return g_wake[0]; }

void ClearQuitWake() {
  char buf[64];
  while (g_wake[0] >= 0 && read(g_wake[0], buf, sizeof buf) > 0) {
  }
}

std::string QuitSignalName(int signal) {
  switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    default: return "signal " + std::to_string(signal);
  }
}

}  // namespace vx
