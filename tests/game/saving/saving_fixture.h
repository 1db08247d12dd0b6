#pragma once
// What the saving tests share: every type content may name (with a test's own beside them),
// the real content, and a data folder of each test's own.

#include <functional>

#include "apps/types/all_types.h"
#include "engine/content/content_store.h"
#include "kits/save/save_fixture.h"

namespace savingtest {

inline engine::TypeRegistry AllTypes(const std::function<void(engine::TypeRegistry&)>& more = {}) {
  engine::TypeRegistry r;
  apps::RegisterAllTypes(r);
  if (more) more(r);
  return r;
}

// AllTypes with the tests' own beside them; defined once for the binary.
const engine::TypeRegistry& TestTypes();

class SavingTest : public savetest::DataFolderTest {
 protected:
  content::ContentStore store{KORVANI_CONTENT_DIR, TestTypes()};
};

}  // namespace savingtest
