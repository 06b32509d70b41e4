// The loader of comparison group 4.
#include "reference/t_msn.h"

void T_Werte_laden_4()
{
    T_MSN_Werte_4_1();
    T_MSN_Werte_4_2();
    T_MSN_Werte_4_3();
    T_MSN_Werte_4_4();
    T_MSN_Werte_4_5();
    T_MSN_Werte_4_6();
    T_MSN_Werte_4_7();
}
