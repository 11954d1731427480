-- A management liability product: one Directors and Officers section whose detail is the
-- underwriter's analysis. Its demo WIP is a Beijing trading group listed in Hong Kong and in New
-- York, with the analysis begun: the company, its share price and holders, the expiring cover and
-- two competitors.
INSERT INTO tproduct (ref_group_cd, product_cd, major_line_cd, line_of_business_cd, loc_detail_form_cd, product_nm,
                      product_type_cd, term_days_off, effective_dt, expiry_dt, product_fg, effective_tm, market_segment_cd)
VALUES ('CHN001', 'FIN02', '02', 'FINANCIAL', 'FRMLOCNGER', 'Management Liability', 'FIN', 1,
        '2024-01-01T00:00:00.000', NULL, 'Y', '12:00AM', 'MA');
INSERT INTO tprodsect (ref_group_cd, product_cd, section_cd, effective_dt, stats_table_nm, section_nm, form_cd,
                       mandatory_form_fg, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'FIN02', '01', '2000-01-01T00:00:00.000', 'TFLLIAB', 'Directors and Officers', 'FRMDOMLIABL', 'N',
        'M', 'A', '0', '01');
INSERT INTO tprodrisk (ref_group_cd, product_cd, section_cd, risk_no, effective_dt, risk_nm, form_cd, mandatory_form_fg,
                       sort_order_no, default_limit_amt, indicator_cd, deduct_type_cd, default_deduct_val, deduct_kind_cd)
VALUES ('CHN001', 'FIN02', '01', 1, '2000-01-01T00:00:00.000', 'Directors and Officers Liability', '', 'N', 1, 10000000,
        'M', 'A', '0', '01');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000288', '1', 'CHN001', NULL, 0, '000000', 0, 'FIN02', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000288', '1', 0, 0, '000000', 'NS', 'FIN02');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000288', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000288', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Beijing head office', 10000000, NULL, NULL, NULL),
       ('W900000288', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Directors and Officers', 10000000, NULL, NULL, NULL),
       ('W900000288', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Directors and Officers Liability', 10000000, NULL, NULL, NULL);
INSERT INTO tlocatew (wip_no, wip_iter_no, loc_no, loc_sub_no, certificate_no, renewal_cert_no, endorsement_no, loc_nm,
                      addr_line_1, city_nm, country_nm, country_cd, app_mode_cd, policy_iss_off_cd, ref_group_cd,
                      key_loc_fg, industry_cd)
VALUES ('W900000288', '1', 1, 1, 0, '000000', 0, 'Beijing head office', '1 Jianguomenwai Avenue', 'Beijing', 'China',
        'CN', 'NS', '001', 'CHN001', 'Y', '4731');
INSERT INTO tclientow (wip_no, wip_iter_no, loc_no, sect_no, client_no, policy_iss_off_cd, certificate_no,
                       renewal_cert_no, endorsement_no, business_desc, established_dt, company_type_cd, jurisdiction_cd,
                       indemnification_cd, total_assets_amt, usa_assets_amt, assets_pct, usa_type_cd, sec_type_cd,
                       exchange_cd, share_capital_pct, form_20f_fg, adr_no, adr_holders_cnt, sponsor_type_cd,
                       merchant_bank_nm, solicitor_nm, depositor_bank_nm, accountant_nm, remark_id, src_sys_id,
                       userid_cd, ref_group_cd, app_mode)
VALUES ('W900000288', '1', 1, 1, '8000002', '001', 0, '000000', 0, 'Freight forwarding and warehousing',
        '1998-03-16T00:00:00.000', 'PUBL', 'WWXUSA', 'STATUT', 850000000, 42000000, 4.94, 'AD', 'ADRL2', 'NYSE',
        6.5, 'y', 'GWL', 1250, 'SP', 'Pacific Merchant Capital', 'King and Wood Partners',
        'Atlantic Depositary Bank', 'Lixin Certified Accountants', 0, '2', 'demo', 'CHN001', 'NS');
INSERT INTO tpoluaw (wip_no, wip_iter_no, loc_no, sect_no, client_no, policy_iss_off_cd, certificate_no,
                     renewal_cert_no, endorsement_no, shareholders_cnt, shares_cnt, exchange_cd, share_high_amt,
                     share_low_amt, pe_ratio_amt, remark_id, src_sys_id, userid_cd, ref_group_cd, app_mode)
VALUES ('W900000288', '1', 1, 1, '8000002', '001', 0, '000000', 0, 4820, 98000, 'HKEX', 18.75, 12.4, 14.2, 0, '2',
        'demo', 'CHN001', 'NS');
INSERT INTO torgsharw (wip_no, wip_iter_no, loc_no, sect_no, seq_no, client_no, policy_iss_off_cd, certificate_no,
                       renewal_cert_no, endorsement_no, shareholder_nm, share_pct, src_sys_id, userid_cd, app_mode)
VALUES ('W900000288', '1', 1, 1, 1, '8000002', '001', 0, '000000', 0, 'Great Wall Holdings', 38.5, '2', 'demo', 'NS'),
       ('W900000288', '1', 1, 1, 2, '8000002', '001', 0, '000000', 0, 'Silk Road Investment Fund', 12, '2', 'demo', 'NS');
INSERT INTO torgoffrw (wip_no, wip_iter_no, loc_no, sect_no, seq_no, client_no, policy_iss_off_cd, certificate_no,
                       renewal_cert_no, endorsement_no, offering_dt, offering_desc, src_sys_id, userid_cd, app_mode)
VALUES ('W900000288', '1', 1, 1, 1, '8000002', '001', 0, '000000', 0, '2025-06-30T00:00:00.000',
        'Rights issue of 8000 shares', '2', 'demo', 'NS');
INSERT INTO tflliabw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                      sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, app_mode, ref_group_cd, insurer_nm,
                      lloyds_lead_fg, claims_history_fg, expiring_limit_amt, expiring_deduct_pct, expiring_premium_amt,
                      producer_nm, commission_pct, remark_id)
VALUES ('W900000288', '1', '001', 0, '000000', 0, 1, 1, 1, 0, 0, 0, 0, 'NS', 'CHN001', 'Orient Pacific Insurance',
        'n', 'y', 8000000, 5, 96000, 'Harbour Brokers', 15, 0);
INSERT INTO tflcmpetw (wip_no, wip_iter_no, loc_no, sect_no, risk_no, serial_no, policy_iss_off_cd, insurer_nm,
                       lloyds_lead_fg, limit_amt, deductible_amt, premium_amt, producer_nm, commission_pct, src_sys_id,
                       userid_cd, app_mode)
VALUES ('W900000288', '1', 1, 1, 0, 1, '001', 'Harbour Syndicate 2210', 'Y', 10000000, 50000, 118000,
        'Harbour Brokers', 12.5, '2', 'demo', 'NS'),
       ('W900000288', '1', 1, 1, 0, 2, '001', 'Jade Mutual', 'N', 8000000, 25000, 101500, 'Direct', 0, '2',
        'demo', 'NS');
