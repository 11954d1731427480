-- The casualty package PAC01 (products_add.sql) opens the four casualty screens: its public
-- liability (section 01) and employers liability (02) sections, and the commercial general
-- liability (05) and excess casualty (06) sections it gains here. A new section starts as an
-- excess casualty of business "N259" (manufacturing). Its demo WIP, of Great Wall Logistics, has a
-- Tianjin depot whose excess casualty section is stored with two rows of the liability grid.
UPDATE tprodsect SET form_cd = 'FRMCHNCPPL' WHERE ref_group_cd = 'CHN001' AND product_cd = 'PAC01' AND section_cd = '01';
UPDATE tprodsect SET form_cd = 'FRMCHNCPEL' WHERE ref_group_cd = 'CHN001' AND product_cd = 'PAC01' AND section_cd = '02';
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, section_nm, form_cd, indicator_cd,
                       deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PAC01', '05', '2000-01-01T00:00:00.000', 'Commercial General Liability', 'FRMCHNCPCGL', 'O', 'A',
        '1000', '01'),
       ('CHN001', 'PAC01', '06', '2000-01-01T00:00:00.000', 'Excess Casualty', 'FRMCHNCPEC', 'O', 'A', '1000', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, sort_order_no,
                       default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'PAC01', '05', 1, '2000-01-01T00:00:00.000', 'Liability', 1, 1000000, 'O', 'A', '1000', '01'),
       ('CHN001', 'PAC01', '06', 1, '2000-01-01T00:00:00.000', 'Liability', 1, 1000000, 'O', 'A', '1000', '01');
INSERT INTO tcasprodtype (ref_group_cd, product_cd, prod_type_cd, nature_of_business_cd)
VALUES ('CHN001', 'PAC01', 'EC', 'N259');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd, program_type_cd)
VALUES ('001', 'W900000290', '1', 'CHN001', NULL, 0, '000000', 0, 'PAC01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2024-06-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL, '99');
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000290', '1', 0, 0, '000000', 'NS', 'PAC01');
-- The excess casualty is the location's section 1 (product section 6), the public liability its
-- section 2 (product section 1).
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000290', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000290', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Tianjin depot', NULL, NULL, NULL, NULL),
       ('W900000290', '1', 1, 1, 0, 0, 6, 0, 0, 'S', 'Excess Casualty', NULL, NULL, NULL, NULL),
       ('W900000290', '1', 1, 1, 1, 0, 6, 1, 0, 'R', 'Liability', NULL, NULL, NULL, NULL),
       ('W900000290', '1', 1, 2, 0, 0, 1, 0, 0, 'S', 'Public Liability', NULL, NULL, NULL, NULL),
       ('W900000290', '1', 1, 2, 1, 0, 1, 1, 0, 'R', 'Premises', NULL, NULL, NULL, NULL);
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, addr_line_1, city_nm, key_loc_fg, industry_cd)
VALUES ('W900000290', '1', 1, 1, '88 Binhai Avenue', 'Tianjin', 'Y', '5990');
INSERT INTO tpcasltysectw (wip_no, wip_iter_no, loc_no, sect_no, policy_iss_off_cd, policy_no, certificate_no,
                           renewal_cert_no, endorsement_no, liab_type_cd, nature_of_business_cd, cov_type_cd,
                           business_txt, jurisdiction_cd, territory_cd, prod_type_cd, liab_limit_cd, pol_trigger_cd,
                           dep_prem_factor_pct, min_prem_factor_pct, one_retro_dt, tot_dep_prem_amt, tot_min_prem_amt,
                           remarks_txt, src_sys_id, userid_cd)
VALUES ('W900000290', '1', 1, 1, '001', NULL, 0, '000000', 0, '', 'N159', '', 'Bonded warehousing and haulage', 'CN',
        '006', 'EC', 'L02', '1', 80, 75, NULL, 0, 5000, 'Over the primary public liability of CNY 1,000,000', 'CL',
        'demo');
INSERT INTO tpcasltydtlw (wip_no, wip_iter_no, loc_no, sect_no, policy_iss_off_cd, policy_no, certificate_no,
                          renewal_cert_no, endorsement_no, detail_id, oper_txt, prem_basis_cd, value_amt, occ_liab_amt,
                          agg_liab_amt, prem_rt_pct, excess_amt, prem_amt, ded_amt, ded_type_cd, src_sys_id, userid_cd)
VALUES ('W900000290', '1', 1, 1, '001', NULL, 0, '000000', 0, 1, 'Warehousing', 'TO', 2000000, 5000000, 5000000, 0.25,
        1000000, 5000, 10000, 'EA', 'CL', 'demo'),
       ('W900000290', '1', 1, 1, '001', NULL, 0, '000000', 0, 2, 'Haulage', 'TO', 800000, 5000000, 5000000, 0.5, 1000000,
        4000, 10000, 'EA', 'CL', 'demo');
