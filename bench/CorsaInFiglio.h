// One benchmark case in a child process, so that its peak memory is its own: the child runs
// the case three times and hands back the fastest run's figures (a trivially copyable record
// with a field `totale`, in seconds); the parent gets them with the child's peak resident size.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

// True when the child ended normally and its figures arrived; PiccoMB is the peak in MB.
template <typename Misura, typename Corsa>
bool CorsaInFiglio(Corsa corsa, Misura& m, double& PiccoMB) {
  int canale[2];
  if (::pipe(canale) != 0) return false;
  const pid_t figlio = ::fork();
  if (figlio == 0) {
    ::close(canale[0]);
    Misura migliore = corsa();
    for (int k = 0; k < 2; ++k) {  // best of three
      const Misura n = corsa();
      if (n.totale < migliore.totale) migliore = n;
    }
    (void)!::write(canale[1], &migliore, sizeof migliore);
    ::_exit(0);
  }
  ::close(canale[1]);
  const bool letto = ::read(canale[0], &m, sizeof m) == static_cast<ssize_t>(sizeof m);
  ::close(canale[0]);
  int stato = 0;
  struct rusage uso {};
  ::wait4(figlio, &stato, 0, &uso);
  PiccoMB = uso.ru_maxrss / 1024.0;
  return letto && WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
}

}  // namespace bench
