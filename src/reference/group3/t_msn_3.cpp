// The loader of comparison group 3.
#include "reference/t_msn.h"

void T_Werte_laden_3()
{
    T_MSN_Werte_3_1();
    T_MSN_Werte_3_2();
    T_MSN_Werte_3_3();
    T_MSN_Werte_3_4();
    T_MSN_Werte_3_5();
    T_MSN_Werte_3_6();
    T_MSN_Werte_3_7();
}
