-- The casualty package PAC01 gains a tenant liability section (07) on the public liability screen
-- and an employees risk of its employers liability section. Its demo WIP, of Pearl River Catering, has a Guangzhou restaurant with a claims-made
-- commercial general liability section (limits and two exposures), a tenant liability section and
-- an employers liability section with two coverages and two occupations.
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, section_nm, form_cd, indicator_cd,
                       deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PAC01', '07', '2000-01-01T00:00:00.000', 'Tenant Liability', 'FRMCHNCPTL', 'O', 'A', '1000', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, sort_order_no,
                       default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PAC01', '07', 1, '2000-01-01T00:00:00.000', 'Liability', 1, 1000000, 'O', 'A', '1000', '01'),
       ('CHN001', 'PAC01', '02', 1, '2000-01-01T00:00:00.000', 'Employees', 1, 1000000, 'O', 'A', '1000', '01');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd, program_type_cd)
VALUES ('001', 'W900000298', '1', 'CHN001', NULL, 0, '000000', 0, 'PAC01', '8000002', 'Pearl River Catering Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2024-06-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL, '99');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000298', '1', 0, 0, '000000', 'NS', 'PAC01');
-- The general liability is the location's section 1 (product section 5), the tenant liability its
-- section 2 (product section 7), the employers liability its section 3 (product section 2).
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000298', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000298', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Guangzhou restaurant', NULL, NULL, NULL, NULL),
       ('W900000298', '1', 1, 1, 0, 0, 5, 0, 0, 'S', 'Commercial General Liability', NULL, NULL, NULL, NULL),
       ('W900000298', '1', 1, 1, 1, 0, 5, 1, 0, 'R', 'Liability', NULL, NULL, NULL, NULL),
       ('W900000298', '1', 1, 2, 0, 0, 7, 0, 0, 'S', 'Tenant Liability', NULL, NULL, NULL, NULL),
       ('W900000298', '1', 1, 2, 1, 0, 7, 1, 0, 'R', 'Liability', NULL, NULL, NULL, NULL),
       ('W900000298', '1', 1, 3, 0, 0, 2, 0, 0, 'S', 'Employers Liability', NULL, NULL, NULL, NULL),
       ('W900000298', '1', 1, 3, 1, 0, 2, 1, 0, 'R', 'Employees', NULL, NULL, NULL, NULL);
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1, city_nm, key_loc_fg, industry_cd)
VALUES ('W900000298', '1', 1, 1, '12 Huacheng Avenue', 'Guangzhou', 'Y', '5812');
INSERT INTO tpcasltysectw (wip_no, wip_iter_no, loc_no, sect_no, policy_iss_off_cd, policy_no, certificate_no,
                           renewal_cert_no, endorsement_no, liab_type_cd, nature_of_business_cd, cov_type_cd,
                           business_txt, jurisdiction_cd, territory_cd, prod_type_cd, liab_limit_cd, pol_trigger_cd,
                           dep_prem_factor_pct, min_prem_factor_pct, one_retro_dt, tot_dep_prem_amt, tot_min_prem_amt,
                           remarks_txt, gen_agg_lmt_amt, comp_op_agg_lmt_amt, personal_adv_lmt_amt, each_occ_lmt_amt,
                           fire_dmg_lmt_amt, medical_exp_lmt_amt, src_sys_id, userid_cd)
VALUES ('W900000298', '1', 1, 1, '001', NULL, 0, '000000', 0, '', 'N159', '', 'Restaurant and banquet hall', 'CN',
        '006', 'EC', 'L02', '0', 80, 75, '2024-01-01T00:00:00.000', 12000, 9000, 'Claims made since the first policy',
        5000000, 2000000, 1000000, 1000000, 200000, 10000, 'CL', 'demo'),
       ('W900000298', '1', 1, 2, '001', NULL, 0, '000000', 0, '', 'N159', '', 'Leased restaurant premises', '', '',
        'EC', 'L02', '', 0, 0, NULL, 0, 0, '', 0, 0, 0, 0, 0, 0, 'CL', 'demo'),
       ('W900000298', '1', 1, 3, '001', NULL, 0, '000000', 0, '', 'N159', '01', 'Kitchen and floor staff', 'CN',
        '', 'EC', 'L02', '', 0, 0, NULL, 0, 0, '', 0, 0, 0, 0, 0, 0, 'CL', 'demo');
INSERT INTO tpcasltydtlw (wip_no, wip_iter_no, loc_no, sect_no, policy_iss_off_cd, policy_no, certificate_no,
                          renewal_cert_no, endorsement_no, detail_id, prod_txt, oper_txt, prem_basis_cd, value_amt,
                          prem_rt_pct, prem_amt, ded_amt, ded_type_cd, coverage_cd, period_cd, period_no,
                          occ_liab_amt, agg_liab_amt, wage_pct, pd_lmt_amt, pd_max_no, src_sys_id, userid_cd)
VALUES ('W900000298', '1', 1, 1, '001', NULL, 0, '000000', 0, 1, 'Prepared food', 'Dining room', 'TO', 8000000, 0.15,
        12000, 5000, 'EA', '', '', 0, 0, 0, 0, 0, 0, 'CL', 'demo'),
       ('W900000298', '1', 1, 1, '001', NULL, 0, '000000', 0, 2, 'Catering', 'Banquets off site', 'TO', 2000000, 0.25,
        5000, 5000, 'EA', '', '', 0, 0, 0, 0, 0, 0, 'CL', 'demo'),
       ('W900000298', '1', 1, 2, '001', NULL, 0, '000000', 0, 1, '', 'Restaurant floor and kitchen', '', 0, 0, 3500,
        2000, 'EA', '', '', 0, 1000000, 3000000, 0, 0, 0, 'CL', 'demo'),
       ('W900000298', '1', 1, 3, '001', NULL, 0, '000000', 0, 1, '', '', '', 0, 0, 0, 0, '', 'DTH', '', 0, 500000, 0,
        0, 0, 0, 'CL', 'demo'),
       ('W900000298', '1', 1, 3, '001', NULL, 0, '000000', 0, 2, '', '', '', 0, 0, 0, 0, '', 'MED', 'D', 30, 50000,
        0, 80, 1500, 90, 'CL', 'demo');
INSERT INTO tpcasltyoccw (wip_no, wip_iter_no, loc_no, sect_no, policy_iss_off_cd, policy_no, certificate_no,
                          renewal_cert_no, endorsement_no, occupation_id, occupation_txt, nationality_txt, emp_cnt,
                          payroll_amt, prem_rate_pct, prem_amt, hosp_income_prem_rt, hosp_income_prem_amt, src_sys_id,
                          userid_cd)
VALUES ('W900000298', '1', 1, 3, '001', NULL, 0, '000000', 0, 1, 'Cook', 'Chinese', 12, 960000, 0.8, 7680, 0, 0, 'CL',
        'demo'),
       ('W900000298', '1', 1, 3, '001', NULL, 0, '000000', 0, 2, 'Waiter', 'Chinese', 20, 1200000, 0.4, 4800, 0, 0,
        'CL', 'demo');
