#pragma once
// A fresh data directory under the system's temporary folder, removed with everything in it
// when this goes out of scope; declare it before the runtime that writes into it.
#include <string>

namespace bench_support {

class TempDataDir {
 public:
  TempDataDir();
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace bench_support
