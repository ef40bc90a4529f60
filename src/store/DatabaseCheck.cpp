#include "store/DatabaseCheck.h"

#include "store/Connection.h"

namespace pellow {

DatabaseCheck::DatabaseCheck(Path file)
    : file_(std::move(file)), checking_(std::async(std::launch::async, [file = file_] {
          try {
              // The connection is made, used and closed on this thread, as each one must be.
              Connection db(file, Connection::Access::ReadOnly);
              const std::vector<std::string> findings = db.texts("PRAGMA quick_check(1)");
              return findings.size() == 1 && findings.front() == "ok";
          } catch (const std::exception&) {
              return false;
          }
      })) {}

DatabaseCheck::~DatabaseCheck() {
    if (checking_.valid()) {
        checking_.wait();
    }
}

bool DatabaseCheck::foundSound() {
    return checking_.valid() && checking_.get();
}

}  // namespace pellow
