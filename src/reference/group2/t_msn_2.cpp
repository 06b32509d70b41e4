// The loader of comparison group 2.
#include "reference/t_msn.h"

void T_Werte_laden_2()
{
    T_MSN_Werte_2_1();
    T_MSN_Werte_2_2();
    T_MSN_Werte_2_3();
    T_MSN_Werte_2_4();
    T_MSN_Werte_2_5();
    T_MSN_Werte_2_6();
    T_MSN_Werte_2_7();
}
