// The loader of comparison group 7.
#include "reference/t_msn.h"

void T_Werte_laden_7()
{
    T_MSN_Werte_7_1();
    T_MSN_Werte_7_2();
    T_MSN_Werte_7_3();
    T_MSN_Werte_7_4();
    T_MSN_Werte_7_5();
    T_MSN_Werte_7_6();
    T_MSN_Werte_7_7();
}
