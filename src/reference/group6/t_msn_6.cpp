// The loader of comparison group 6.
#include "reference/t_msn.h"

void T_Werte_laden_6()
{
    T_MSN_Werte_6_1();
    T_MSN_Werte_6_2();
    T_MSN_Werte_6_3();
    T_MSN_Werte_6_4();
    T_MSN_Werte_6_5();
    T_MSN_Werte_6_6();
    T_MSN_Werte_6_7();
}
