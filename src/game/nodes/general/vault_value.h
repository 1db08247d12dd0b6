#pragma once
// A number kept in the save file under a key of the author's choosing (the custom save nodes
// write them), as a number field's value; 0 while the key has never been saved. A key that
// holds another kind ends the read with the store's error.
//
//   m_Value: {GetDecimalOfVault: {m_SavedName: bestFare}}

#include "kits/scripting/value_fields.h"

class GetDecimalOfVault : public scripting::NumberGetter {
  KORVANI_TYPE(GetDecimalOfVault, scripting::NumberGetter, m_SavedName)

 public:
  scripting::TextField m_SavedName;

  double Get(const scripting::Args& args) const override;
  std::string Caption() const override;
  static void Describe(engine::TypeBuilder<GetDecimalOfVault>& type);
};
