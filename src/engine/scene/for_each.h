/*
 * Applies a macro to each item of an argument list, entirely in the preprocessor. KORVANI_FOR_EACH
 * counts its items by letting them push a descending list of macro names along, and
 * KORVANI_FE_PICK returns the name that ends up in a fixed place. That name is the KORVANI_FE_n
 * whose n equals the item count; it handles the first item and hands the rest to the macro
 * numbered one lower, down to KORVANI_FE_1. The chain, the pick and the name list must all stop at
 * the same number.
 */
#pragma once
// KORVANI_FOR_EACH(M, ctx, a, b, c) expands to M(ctx, a) M(ctx, b) M(ctx, c); up to 96 items.

#define KORVANI_EXPAND(x) x
// The end of the chain. It has no variadic part, so it takes exactly one item, and a step entered
// with more items than its number fails here with too many arguments. An item that is itself empty
// is still passed on, as M(c, ).
#define KORVANI_FE_1(M, c, x) M(c, x)
// A macro is not expanded again inside its own expansion, so the loop is written as numbered steps
// instead of one macro calling itself. KORVANI_EXPAND gives the call another scan: the traditional
// MSVC preprocessor hands __VA_ARGS__ to a nested macro as a single argument, and the extra scan
// splits it at its commas again. Without it, x in the next step would receive the whole remaining
// list there.
#define KORVANI_FE_2(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_1(M, c, __VA_ARGS__))
// With the items a, b, c this gives M(c, a) under the context's name, then KORVANI_FE_2 gets b and
// c, and KORVANI_FE_1 gets c alone. The calls therefore come out in the order the items were
// written.
#define KORVANI_FE_3(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_2(M, c, __VA_ARGS__))
#define KORVANI_FE_4(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_3(M, c, __VA_ARGS__))
#define KORVANI_FE_5(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_4(M, c, __VA_ARGS__))
#define KORVANI_FE_6(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_5(M, c, __VA_ARGS__))
#define KORVANI_FE_7(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_6(M, c, __VA_ARGS__))
#define KORVANI_FE_8(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_7(M, c, __VA_ARGS__))
#define KORVANI_FE_9(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_8(M, c, __VA_ARGS__))
#define KORVANI_FE_10(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_9(M, c, __VA_ARGS__))
#define KORVANI_FE_11(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_10(M, c, __VA_ARGS__))
#define KORVANI_FE_12(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_11(M, c, __VA_ARGS__))
#define KORVANI_FE_13(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_12(M, c, __VA_ARGS__))
#define KORVANI_FE_14(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_13(M, c, __VA_ARGS__))
#define KORVANI_FE_15(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_14(M, c, __VA_ARGS__))
// Nothing is put between the calls, neither a comma nor a semicolon, so M has to produce whatever
// separator or terminator its place of use needs.
#define KORVANI_FE_16(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_15(M, c, __VA_ARGS__))
#define KORVANI_FE_17(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_16(M, c, __VA_ARGS__))
#define KORVANI_FE_18(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_17(M, c, __VA_ARGS__))
#define KORVANI_FE_19(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_18(M, c, __VA_ARGS__))
#define KORVANI_FE_20(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_19(M, c, __VA_ARGS__))
#define KORVANI_FE_21(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_20(M, c, __VA_ARGS__))
#define KORVANI_FE_22(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_21(M, c, __VA_ARGS__))
#define KORVANI_FE_23(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_22(M, c, __VA_ARGS__))
#define KORVANI_FE_24(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_23(M, c, __VA_ARGS__))
#define KORVANI_FE_25(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_24(M, c, __VA_ARGS__))
#define KORVANI_FE_26(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_25(M, c, __VA_ARGS__))
#define KORVANI_FE_27(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_26(M, c, __VA_ARGS__))
#define KORVANI_FE_28(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_27(M, c, __VA_ARGS__))
#define KORVANI_FE_29(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_28(M, c, __VA_ARGS__))
#define KORVANI_FE_30(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_29(M, c, __VA_ARGS__))
#define KORVANI_FE_31(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_30(M, c, __VA_ARGS__))
// The context c is pasted as text into every call. An expression with side effects would be
// evaluated again wherever M uses it, and a macro that expands to a bare comma would be split into
// several arguments in the next step.
#define KORVANI_FE_32(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_31(M, c, __VA_ARGS__))
#define KORVANI_FE_33(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_32(M, c, __VA_ARGS__))
#define KORVANI_FE_34(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_33(M, c, __VA_ARGS__))
#define KORVANI_FE_35(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_34(M, c, __VA_ARGS__))
#define KORVANI_FE_36(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_35(M, c, __VA_ARGS__))
#define KORVANI_FE_37(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_36(M, c, __VA_ARGS__))
#define KORVANI_FE_38(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_37(M, c, __VA_ARGS__))
#define KORVANI_FE_39(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_38(M, c, __VA_ARGS__))
#define KORVANI_FE_40(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_39(M, c, __VA_ARGS__))
#define KORVANI_FE_41(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_40(M, c, __VA_ARGS__))
#define KORVANI_FE_42(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_41(M, c, __VA_ARGS__))
#define KORVANI_FE_43(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_42(M, c, __VA_ARGS__))
#define KORVANI_FE_44(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_43(M, c, __VA_ARGS__))
#define KORVANI_FE_45(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_44(M, c, __VA_ARGS__))
#define KORVANI_FE_46(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_45(M, c, __VA_ARGS__))
#define KORVANI_FE_47(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_46(M, c, __VA_ARGS__))
#define KORVANI_FE_48(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_47(M, c, __VA_ARGS__))
#define KORVANI_FE_49(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_48(M, c, __VA_ARGS__))
// Each step passes the whole remaining list on, so the preprocessor's work grows with the square
// of the length: 50 items mean 50 + 49 + ... + 1 = 1275 item arguments handed down the chain for
// 50 calls of M.
#define KORVANI_FE_50(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_49(M, c, __VA_ARGS__))
#define KORVANI_FE_51(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_50(M, c, __VA_ARGS__))
#define KORVANI_FE_52(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_51(M, c, __VA_ARGS__))
#define KORVANI_FE_53(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_52(M, c, __VA_ARGS__))
#define KORVANI_FE_54(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_53(M, c, __VA_ARGS__))
#define KORVANI_FE_55(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_54(M, c, __VA_ARGS__))
#define KORVANI_FE_56(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_55(M, c, __VA_ARGS__))
#define KORVANI_FE_57(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_56(M, c, __VA_ARGS__))
#define KORVANI_FE_58(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_57(M, c, __VA_ARGS__))
#define KORVANI_FE_59(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_58(M, c, __VA_ARGS__))
#define KORVANI_FE_60(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_59(M, c, __VA_ARGS__))
#define KORVANI_FE_61(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_60(M, c, __VA_ARGS__))
#define KORVANI_FE_62(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_61(M, c, __VA_ARGS__))
#define KORVANI_FE_63(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_62(M, c, __VA_ARGS__))
#define KORVANI_FE_64(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_63(M, c, __VA_ARGS__))
#define KORVANI_FE_65(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_64(M, c, __VA_ARGS__))
#define KORVANI_FE_66(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_65(M, c, __VA_ARGS__))
#define KORVANI_FE_67(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_66(M, c, __VA_ARGS__))
#define KORVANI_FE_68(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_67(M, c, __VA_ARGS__))
#define KORVANI_FE_69(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_68(M, c, __VA_ARGS__))
#define KORVANI_FE_70(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_69(M, c, __VA_ARGS__))
#define KORVANI_FE_71(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_70(M, c, __VA_ARGS__))
#define KORVANI_FE_72(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_71(M, c, __VA_ARGS__))
// All the calls come from one use of the macro and share its __LINE__, so M cannot build a unique
// name for each item from the line number; it has to use the item itself.
#define KORVANI_FE_73(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_72(M, c, __VA_ARGS__))
#define KORVANI_FE_74(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_73(M, c, __VA_ARGS__))
#define KORVANI_FE_75(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_74(M, c, __VA_ARGS__))
#define KORVANI_FE_76(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_75(M, c, __VA_ARGS__))
#define KORVANI_FE_77(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_76(M, c, __VA_ARGS__))
#define KORVANI_FE_78(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_77(M, c, __VA_ARGS__))
#define KORVANI_FE_79(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_78(M, c, __VA_ARGS__))
#define KORVANI_FE_80(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_79(M, c, __VA_ARGS__))
#define KORVANI_FE_81(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_80(M, c, __VA_ARGS__))
#define KORVANI_FE_82(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_81(M, c, __VA_ARGS__))
#define KORVANI_FE_83(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_82(M, c, __VA_ARGS__))
#define KORVANI_FE_84(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_83(M, c, __VA_ARGS__))
#define KORVANI_FE_85(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_84(M, c, __VA_ARGS__))
#define KORVANI_FE_86(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_85(M, c, __VA_ARGS__))
#define KORVANI_FE_87(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_86(M, c, __VA_ARGS__))
#define KORVANI_FE_88(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_87(M, c, __VA_ARGS__))
#define KORVANI_FE_89(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_88(M, c, __VA_ARGS__))
#define KORVANI_FE_90(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_89(M, c, __VA_ARGS__))
#define KORVANI_FE_91(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_90(M, c, __VA_ARGS__))
#define KORVANI_FE_92(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_91(M, c, __VA_ARGS__))
#define KORVANI_FE_93(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_92(M, c, __VA_ARGS__))
#define KORVANI_FE_94(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_93(M, c, __VA_ARGS__))
#define KORVANI_FE_95(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_94(M, c, __VA_ARGS__))
// The longest step, which sets the limit. To raise it to 97, add KORVANI_FE_97 here, a parameter
// _97 before NAME in KORVANI_FE_PICK, and KORVANI_FE_97 at the front of the list in
// KORVANI_FOR_EACH. Adding the name to the list alone would shift every choice by one: three items
// would then pick KORVANI_FE_4.
#define KORVANI_FE_96(M, c, x, ...) M(c, x) KORVANI_EXPAND(KORVANI_FE_95(M, c, __VA_ARGS__))

// Returns its 97th argument and ignores the others. The 96 parameters before NAME only take up
// places, and the trailing variadic part swallows the names pushed past it. With one item there is
// nothing left over for that part, so it is empty, which C++20 allows.
#define KORVANI_FE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20,     \
                        _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, \
                        _40, _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, \
                        _59, _60, _61, _62, _63, _64, _65, _66, _67, _68, _69, _70, _71, _72, _73, _74, _75, _76, _77, \
                        _78, _79, _80, _81, _82, _83, _84, _85, _86, _87, _88, _89, _90, _91, _92, _93, _94, _95, _96, \
                        NAME, ...)                                                                                     \
  NAME

// The items come first, so n of them move KORVANI_FE_96 to place n + 1 and KORVANI_FE_n to place
// 97, which is NAME. With three items, KORVANI_FE_96 is in place 4 and KORVANI_FE_3, 93 places
// later, is in place 97. The names must stay in descending order without gaps. An empty list still
// counts as one empty item and picks KORVANI_FE_1; with 97 items the last item itself would land
// in NAME. Commas outside parentheses separate items, so a type such as std::map<int, float>
// counts as two. M cannot use KORVANI_FOR_EACH itself, since it is expanded inside it.
#define KORVANI_FOR_EACH(M, c, ...)                                                                            \
  KORVANI_EXPAND(KORVANI_FE_PICK(                                                                              \
      __VA_ARGS__, KORVANI_FE_96, KORVANI_FE_95, KORVANI_FE_94, KORVANI_FE_93, KORVANI_FE_92, KORVANI_FE_91,   \
      KORVANI_FE_90, KORVANI_FE_89, KORVANI_FE_88, KORVANI_FE_87, KORVANI_FE_86, KORVANI_FE_85, KORVANI_FE_84, \
      KORVANI_FE_83, KORVANI_FE_82, KORVANI_FE_81, KORVANI_FE_80, KORVANI_FE_79, KORVANI_FE_78, KORVANI_FE_77, \
      KORVANI_FE_76, KORVANI_FE_75, KORVANI_FE_74, KORVANI_FE_73, KORVANI_FE_72, KORVANI_FE_71, KORVANI_FE_70, \
      KORVANI_FE_69, KORVANI_FE_68, KORVANI_FE_67, KORVANI_FE_66, KORVANI_FE_65, KORVANI_FE_64, KORVANI_FE_63, \
      KORVANI_FE_62, KORVANI_FE_61, KORVANI_FE_60, KORVANI_FE_59, KORVANI_FE_58, KORVANI_FE_57, KORVANI_FE_56, \
      KORVANI_FE_55, KORVANI_FE_54, KORVANI_FE_53, KORVANI_FE_52, KORVANI_FE_51, KORVANI_FE_50, KORVANI_FE_49, \
      KORVANI_FE_48, KORVANI_FE_47, KORVANI_FE_46, KORVANI_FE_45, KORVANI_FE_44, KORVANI_FE_43, KORVANI_FE_42, \
      KORVANI_FE_41, KORVANI_FE_40, KORVANI_FE_39, KORVANI_FE_38, KORVANI_FE_37, KORVANI_FE_36, KORVANI_FE_35, \
      KORVANI_FE_34, KORVANI_FE_33, KORVANI_FE_32, KORVANI_FE_31, KORVANI_FE_30, KORVANI_FE_29, KORVANI_FE_28, \
      KORVANI_FE_27, KORVANI_FE_26, KORVANI_FE_25, KORVANI_FE_24, KORVANI_FE_23, KORVANI_FE_22, KORVANI_FE_21, \
      KORVANI_FE_20, KORVANI_FE_19, KORVANI_FE_18, KORVANI_FE_17, KORVANI_FE_16, KORVANI_FE_15, KORVANI_FE_14, \
      KORVANI_FE_13, KORVANI_FE_12, KORVANI_FE_11, KORVANI_FE_10, KORVANI_FE_9, KORVANI_FE_8, KORVANI_FE_7,    \
      KORVANI_FE_6, KORVANI_FE_5, KORVANI_FE_4, KORVANI_FE_3, KORVANI_FE_2, KORVANI_FE_1)(M, c, __VA_ARGS__))
